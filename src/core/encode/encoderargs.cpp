/*
 * Turns one queued file's settings into the encoder's command line. The list from encoderArguments
 * also feeds encoderArgumentString, which takes the path off its end, so the source path has to
 * stay the last element.
 */
#include "encode/encoderargs.h"

#include "encode/encodercontract.h"

using namespace Qt::StringLiterals;

QString priorityName(qint32 priority)
{
    const auto &names = encodercontract::priorityNames;
    // An index outside 0 to 5 takes entry 3, so both -1 and 6 give "Normal".
    const std::string_view name =
        priority < 0 || priority >= qint32(names.size()) ? names[3] : names[size_t(priority)];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QStringList encoderArguments(const TFileData &file, SourceDeleter deleter)
{
    QStringList args{u"-QUIT"_s};
    if (file.Checksums)
        args << u"-CRC"_s;
    if (file.Mono)
        args << u"-MONO"_s;
    if (file.DeleteSource && deleter == SourceDeleter::Encoder)
        args << u"-DELETE"_s;
    if (file.PrivateBit)
        args << u"-PRIVATE"_s;
    if (file.CopyBit)
        args << u"-COPY"_s;
    if (file.CopyrightBit)
        args << u"-COPYRIGHT"_s;
    if (file.OriginalBit)
        args << u"-ORIGINAL"_s;
    // The bitrate is a switch of its own: 128 becomes "-128".
    args << u'-' + QString::number(file.Bitrate);
    args << u"-PRIO=" + priorityName(file.Priority);
    // A source named like a switch would be read as one.
    args << (file.Path.startsWith(u'-') ? u"./" + file.Path : file.Path);
    return args;
}

QString encoderArgumentString(const TFileData &file)
{
    QStringList args = encoderArguments(file);
    // The path comes with any "./" already put before it.
    const QString path = args.takeLast();
    return args.join(u' ') + u" \"" + path + u'"';
}
