/*
 * Turns the command line of a run without a window into a HeadlessOptions record, in the manner of
 * GNU programs. asksForHeadless takes a first look to choose the mode; parseHeadlessOptions then
 * walks the arguments once, finds each option in the longOptions table and passes its name and
 * value to apply, which checks and stores it. Text coming back from apply is an error and ends the
 * walk at once, leaving the options half filled, so a caller must test the error before it uses
 * them.
 */
#include "headlessoptions.h"

#include "encode/encodercontract.h"
#include "tags/attributes.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Decides whether the parser looks for a value, and so whether the next argument may be consumed.
enum class Takes
{
    Nothing,
    Value,
};

// The name is kept without its dashes, as the parser compares it after cutting them off.
struct LongOption
{
    QStringView name;
    Takes takes;
    QChar shortName; // null when it has none
};

// An option added here also needs a branch in apply, which returns no error for a name it does not
// know. The order matters too: it is the order of the names in the message about an ambiguous
// abbreviation.
constexpr LongOption longOptions[] = {
    {u"encode", Takes::Nothing, {}},
    {u"files-from", Takes::Value, {}},
    {u"null", Takes::Nothing, u'0'},
    {u"output", Takes::Value, u'o'},
    {u"bitrate", Takes::Value, u'b'},
    {u"mono", Takes::Nothing, {}},
    {u"no-mono", Takes::Nothing, {}},
    {u"crc", Takes::Nothing, {}},
    {u"no-crc", Takes::Nothing, {}},
    {u"delete-source", Takes::Nothing, {}},
    {u"no-delete-source", Takes::Nothing, {}},
    {u"priority", Takes::Value, {}},
    {u"files-at-once", Takes::Value, u'j'},
    {u"encoder", Takes::Value, {}},
    {u"overwrite", Takes::Value, {}},
    {u"low-space", Takes::Value, {}},
    {u"shard", Takes::Value, {}},
    {u"help", Takes::Nothing, u'h'},
    {u"version", Takes::Nothing, {}},
};

// A whole number of decimal digits only: no sign, no blanks, no "0x".
std::optional<quint32> digits(QStringView text, quint32 max)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so the loop below cannot
    // overflow. Leading zeros count towards the length: "007" gives 7, but ten characters are
    // refused whatever their value.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + quint32(c.unicode() - u'0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

// The three texts go in with one arg call, so a "%2" typed by the user inside the value is shown
// as typed and not replaced in turn.
QString invalid(const QString &value, QStringView option, const QString &valid)
{
    //: As GNU programs say it; %1 is the value, %2 the option, %3 the values it takes
    return QCoreApplication::translate("HeadlessOptions",
                                       "invalid argument '%1' for '--%2'\nValid arguments are: %3")
        .arg(value, option.toString(), valid);
}

// Stores one option's value; the error text when the value is not one it takes.
QString apply(HeadlessOptions &o, QStringView name, const QString &value)
{
    // Nothing to store, as the mode was chosen before parsing; the branch is here because --encode
    // is still among the arguments.
    if (name == u"encode") {
    } else if (name == u"files-from") {
        o.filesFrom = value;
    } else if (name == u"null") {
        o.nulSeparated = true;
    } else if (name == u"output") {
        if (value.isEmpty())
            return QCoreApplication::translate(
                "HeadlessOptions", "invalid argument '' for '--output': a folder is needed");
        o.output = value;
    } else if (name == u"bitrate") {
        // The list of valid rates is built from the menu entries, whose tags are the rate plus
        // 2000: tag 2128 gives "128". The comparison is between texts, so "0128" or "128k" is
        // refused. The loop runs to the end even after a match, which leaves the list complete for
        // the message.
        QStringList valid;
        std::optional<qint32> chosen;
        for (const MenuEntry &entry : BitrateEntries) {
            valid << QString::number(entry.tag - 2000);
            if (valid.last() == value)
                chosen = entry.tag - 2000;
        }
        if (!chosen)
            return invalid(value, name, valid.join(u", "));
        o.bitrate = chosen;
    } else if (name == u"mono" || name == u"no-mono") {
        // Both spellings write the same field, so the later one on the command line wins. The same
        // holds for the crc and delete-source pairs.
        o.mono = name == u"mono";
    } else if (name == u"crc" || name == u"no-crc") {
        o.crc = name == u"crc";
    } else if (name == u"delete-source" || name == u"no-delete-source") {
        o.deleteSource = name == u"delete-source";
    } else if (name == u"priority") {
        QStringList valid;
        std::optional<qint32> chosen;
        // What is stored is the position in priorityNames, so the order of that array is part of
        // the meaning. Case is ignored here, unlike in the other named values.
        for (size_t i = 0; i < encodercontract::priorityNames.size(); ++i) {
            const std::string_view n = encodercontract::priorityNames[i];
            valid << QString::fromLatin1(n.data(), qsizetype(n.size()));
            if (value.compare(valid.last(), Qt::CaseInsensitive) == 0)
                chosen = qint32(i);
        }
        if (!chosen)
            return invalid(value, name, valid.join(u", "));
        o.priority = chosen;
    } else if (name == u"files-at-once") {
        // For "auto" this gives no number, and the word is tested first below. Zero is the stored
        // form of auto, which is why a typed 0 is refused.
        const std::optional<quint32> n = digits(value, 1024);
        if (value == u"auto")
            o.filesAtOnce = 0;
        else if (n && *n >= 1)
            o.filesAtOnce = int(*n);
        else
            return invalid(
                value, name,
                QCoreApplication::translate("HeadlessOptions", "auto, or a number from 1 to 1024"));
    } else if (name == u"encoder") {
        if (value.isEmpty())
            return QCoreApplication::translate(
                "HeadlessOptions", "invalid argument '' for '--encoder': a program is needed");
        o.encoder = value;
    } else if (name == u"overwrite") {
        if (value == u"ask")
            o.overwrite = OverwriteOption::Ask;
        else if (value == u"yes")
            o.overwrite = OverwriteOption::Yes;
        else if (value == u"no")
            o.overwrite = OverwriteOption::No;
        else
            return invalid(value, name, u"ask, yes, no"_s);
    } else if (name == u"low-space") {
        if (value == u"ask")
            o.lowSpace = LowSpaceOption::Ask;
        else if (value == u"skip")
            o.lowSpace = LowSpaceOption::Skip;
        else if (value == u"encode")
            o.lowSpace = LowSpaceOption::Encode;
        else
            return invalid(value, name, u"ask, skip, encode"_s);
    } else if (name == u"shard") {
        // Splits at the first slash: "0/4" gives index 0 and count 4. "1/2/3" fails because "2/3"
        // is not all digits, "/4" because its index is empty, and "4/4" because the index must
        // stay below the count. Without a slash both numbers stay unset.
        const qsizetype slash = value.indexOf(u'/');
        const std::optional<quint32> index =
            slash < 0 ? std::nullopt : digits(QStringView(value).left(slash), 999999999);
        const std::optional<quint32> count =
            slash < 0 ? std::nullopt : digits(QStringView(value).mid(slash + 1), 999999999);
        // A count of zero is refused here, so a shard that gets stored can be used as a modulus.
        if (!index || !count || *count == 0 || *index >= *count)
            return invalid(
                value, name,
                QCoreApplication::translate("HeadlessOptions", "K/N with 0 <= K < N, such as 0/4"));
        o.shard = Shard{*index, *count};
    } else if (name == u"help") {
        o.help = true;
    } else if (name == u"version") {
        o.version = true;
    }
    return {};
}

// Case matters. Entries without a short name hold a null character, which cannot occur inside a
// program argument, so they are not matched by accident.
const LongOption *byShortName(QChar c)
{
    for (const LongOption &option : longOptions) {
        if (option.shortName == c)
            return &option;
    }
    return nullptr;
}

} // namespace

// Only the full spelling counts, not an abbreviation such as "--enc", and a "--" before it makes
// it a path. The caller asks this before it handles the window's own options, so "--encode --help"
// reaches the help text below.
bool asksForHeadless(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg == u"--")
            return false;
        if (arg == u"--encode")
            return true;
    }
    return false;
}

ParsedOptions parseHeadlessOptions(const QStringList &arguments)
{
    ParsedOptions parsed;
    HeadlessOptions &o = parsed.options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Options and paths may be mixed in any order. A lone "-" is kept as a path, and after
        // "--" even "-x" is one.
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            o.paths << arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        if (arg.startsWith(u"--")) {
            const qsizetype equals = arg.indexOf(u'=');
            // For "--bitrate=128" the equals sign is at index 9, so 7 characters from index 2 give
            // "bitrate". Without an equals sign the length -1 takes the rest.
            const QStringView typed = QStringView(arg).mid(2, equals < 0 ? -1 : equals - 2);
            std::vector<const LongOption *> matches;
            for (const LongOption &option : longOptions) {
                // A full name wins over the longer names it begins: "encode" is also a prefix of
                // "encoder" and would otherwise be ambiguous.
                if (option.name == typed) {
                    matches = {&option};
                    break;
                }
                // Any unique beginning will do: "--out" means output, while "--enc" fits both
                // encode and encoder and is reported. A new table entry can therefore make an
                // abbreviation that scripts already use ambiguous.
                if (option.name.startsWith(typed))
                    matches.push_back(&option);
            }
            if (matches.empty()) {
                parsed.error =
                    QCoreApplication::translate("HeadlessOptions", "unrecognized option '%1'")
                        .arg(arg);
                return parsed;
            }
            if (matches.size() > 1) {
                QStringList names;
                for (const LongOption *m : matches)
                    names << u"'--"_s + m->name.toString() + u'\'';
                parsed.error =
                    QCoreApplication::translate("HeadlessOptions",
                                                "option '--%1' is ambiguous; possibilities: %2")
                        .arg(typed.toString(), names.join(u' '));
                return parsed;
            }
            const LongOption &option = *matches.front();
            QString value;
            if (option.takes == Takes::Nothing) {
                // Tests for the equals sign rather than for text after it, so "--mono=" is refused
                // as well.
                if (equals >= 0) {
                    parsed.error = QCoreApplication::translate(
                                       "HeadlessOptions", "option '--%1' doesn't allow an argument")
                                       .arg(option.name);
                    return parsed;
                }
            } else if (equals >= 0) {
                // May be empty, as in "--output="; whether that is acceptable is left to apply.
                value = arg.mid(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like, so "--output -x" names the
                // folder "-x". Advancing the index keeps it from being read again as an option.
                value = arguments[++i];
            } else {
                parsed.error = QCoreApplication::translate("HeadlessOptions",
                                                           "option '--%1' requires an argument")
                                   .arg(option.name);
                return parsed;
            }
            parsed.error = apply(o, option.name, value);
            if (!parsed.error.isEmpty())
                return parsed;
            continue;
        }
        // A cluster of short options; one that takes a value takes the rest of the
        // cluster or the next argument.
        for (qsizetype c = 1; c < arg.size(); ++c) {
            const LongOption *option = byShortName(arg[c]);
            if (!option) {
                parsed.error =
                    QCoreApplication::translate("HeadlessOptions", "invalid option -- '%1'")
                        .arg(arg[c]);
                return parsed;
            }
            QString value;
            if (option->takes == Takes::Value) {
                // In "-0j4" the 0 stands alone and j takes "4". An equals sign is not cut off
                // here: "-j=4" passes "=4", which apply refuses.
                if (c + 1 < arg.size()) {
                    value = arg.mid(c + 1);
                } else if (i + 1 < arguments.size()) {
                    value = arguments[++i];
                } else {
                    parsed.error = QCoreApplication::translate(
                                       "HeadlessOptions", "option requires an argument -- '%1'")
                                       .arg(arg[c]);
                    return parsed;
                }
                // The value used up the cluster, so this ends the inner loop; arg[c] must not be
                // read after it.
                c = arg.size();
            }
            parsed.error = apply(o, option->name, value);
            if (!parsed.error.isEmpty())
                return parsed;
        }
    }
    // Asking for help or the version needs no input. Neither stops the walk, though, so a wrong
    // option after --help is still reported as an error.
    if (!o.help && !o.version && o.paths.isEmpty() && !o.filesFrom)
        parsed.error =
            QCoreApplication::translate("HeadlessOptions", "no paths given, and no --files-from");
    return parsed;
}

// The bit rates, priority names and limits are written out here by hand, so a change to the table
// or to what apply accepts must be repeated in this text. The whole text is one translation key:
// altering a single word makes existing translations of it fall back to English until they are
// updated.
QString headlessUsage()
{
    return QCoreApplication::translate(
        "HeadlessOptions",
        "Usage: wendrow --encode [OPTION]... [--] PATH...\n"
        "Encode WAV, AIFF, FLAC, Ogg Vorbis and Opus files to MP3 without a window.\n"
        "Folders are searched with their subfolders; a PATH with * or ? that names no\n"
        "file stands for its first match. The stored settings of the window give every\n"
        "default that an option leaves open; they are only read, never written.\n"
        "\n"
        "Input:\n"
        "      --files-from=FILE     read more paths from FILE, one a line (\"-\": standard\n"
        "                            input); each line is a path as it is, never an option\n"
        "                            or a pattern\n"
        "  -0, --null                paths in FILE end with NUL rather than newline, as\n"
        "                            find -print0 writes them\n"
        "\n"
        "Encoding:\n"
        "  -o, --output=DIR          move each finished MP3 into DIR\n"
        "  -b, --bitrate=K           bit rate in kbit/s: 32, 40, 48, 56, 64, 80, 96, 112,\n"
        "                            128, 160, 192, 224, 256 or 320\n"
        "      --mono, --no-mono     produce mono MP3s, or not\n"
        "      --crc, --no-crc       write CRC checksums, or not\n"
        "      --priority=NAME       the encoder's priority: Idle, Lowest, Lower, Normal,\n"
        "                            Higher or Highest\n"
        "  -j, --files-at-once=N     encode N files at once; auto: one per processor\n"
        "      --encoder=PATH        the encoder program (default: bladeenc)\n"
        "      --delete-source, --no-delete-source\n"
        "                            delete each source once its MP3 is whole, or not\n"
        "\n"
        "Questions:\n"
        "      --overwrite=WHEN      an MP3 is there already: ask, yes (encode over it)\n"
        "                            or no (keep it); default: ask on a terminal, else no\n"
        "      --low-space=WHEN      a disk looks too full: ask, skip or encode;\n"
        "                            default: ask on a terminal, else skip\n"
        "\n"
        "Several machines:\n"
        "      --shard=K/N           take only shard K of N (0 <= K < N): the files whose\n"
        "                            target MP3 path hashes (FNV-1a 64 of its bytes) to K\n"
        "                            modulo N\n"
        "\n"
        "  -h, --help                display this help and exit\n"
        "      --version             output version information and exit\n"
        "\n"
        "Each file gives one line on standard output when it ends: encoded, kept,\n"
        "skipped, failed or refused, with the reason; a summary line follows at the end.\n"
        "On a terminal a progress line is redrawn every second.\n"
        "\n"
        "Exit status: 0 when every file was encoded; 1 when any was refused, kept,\n"
        "skipped or failed; 2 for a usage error or a run that cannot start; 128+N after\n"
        "signal N (SIGINT and SIGTERM stop the encoders and remove their partial MP3s).\n");
}
