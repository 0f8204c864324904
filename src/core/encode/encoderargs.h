#pragma once

#include "encode/encodercontract.h"
#include "queue/filedata.h"

#include <QString>
#include <QStringList>

// Encoder priorities by TFileData::Priority, as the encoder's -PRIO= switch names them.
inline constexpr const auto &PriorityNames = encodercontract::priorityNames;

// The -PRIO= name for a priority; one outside the table asks for the encoder's
// normal priority.
[[nodiscard]] QString priorityName(qint32 priority);

// Who deletes a source whose file asks for it: the encoder, once its MP3 is
// complete, or the window, once the MP3 is whole in the target folder (the encoder
// would delete it before the move, which may still fail).
enum class SourceDeleter
{
    Encoder,
    Window,
};

// The encoder's arguments after its program name, the source path last as one
// argument.
[[nodiscard]] QStringList encoderArguments(const TFileData &file,
                                           SourceDeleter deleter = SourceDeleter::Encoder);
// The same as one line for display: switches, then the path in double quotes.
[[nodiscard]] QString encoderArgumentString(const TFileData &file);
