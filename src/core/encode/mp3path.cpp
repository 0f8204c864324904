#include "encode/mp3path.h"

#include "encode/encodercontract.h"

QString mp3PathFor(const QString &sourcePath)
{
    const std::u16string_view path(reinterpret_cast<const char16_t *>(sourcePath.utf16()),
                                   std::size_t(sourcePath.size()));
    return sourcePath.left(qsizetype(encodercontract::mp3StemLength(path))) +
           QLatin1StringView(encodercontract::mp3Extension.data(),
                             qsizetype(encodercontract::mp3Extension.size()));
}

QString targetPathFor(const QString &outputFolder, const QString &mp3Path)
{
    if (outputFolder.isEmpty())
        return {};
    const QString folder = outputFolder.endsWith(u'/') ? outputFolder : outputFolder + u'/';
    return folder + mp3Path.mid(mp3Path.lastIndexOf(u'/') + 1);
}
