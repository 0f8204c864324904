<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Attributes</name>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of channels other than one or two, as &quot;6 ch&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Various</source>
        <extracomment>Selected files that differ in their bit rate or priority</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes : %1</source>
        <extracomment>%1 is the flag letters of the selected files, as &quot;m__p_oc&quot;, or &quot;various&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mono output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check&amp;sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy&amp;right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchEngine</name>
    <message>
        <source>Another file of the batch writes the same MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move did not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not moved to %1: %2</source>
        <extracomment>%1 is the target path, %2 why the move failed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 is at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 beside the source could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source was not deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <source>No files encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) encoded</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 is what the batch did, as &quot;3 files encoded, 1 failed&quot;; %2 its time, as 00:01:02</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Tag not written: </source>
        <extracomment>The start of a line that says why; the reason follows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag not removed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>MP3 files already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n MP3 file(s) of this batch are there already.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) would write the same MP3 as another file.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (same MP3)</source>
        <extracomment>A path in the list of files in question; %1 is the path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 files in question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all %1</source>
        <extracomment>Shows the whole list; %1 is how many paths it holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that write the same MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give each a name of its own, such as &quot;01 (2).mp3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only in a target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <extracomment>A button: encode the files of the batch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for each</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cover</name>
    <message>
        <source>%1 MiB</source>
        <extracomment>A picture&apos;s size in mebibytes; %1 is the figure, as 1.5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s own picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover left out: %1 is %2, more than 1 MiB</source>
        <extracomment>%1 is the picture&apos;s file, or &quot;the source&apos;s own picture&quot;; %2 its size</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover left out: %1 is not a JPEG or PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>wendrow: another copy is running but does not answer; the paths were not handed over
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--%2&apos;
Valid arguments are: %3</source>
        <extracomment>As GNU programs say it; %1 is the value, %2 the option, %3 the values it takes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--output&apos;: a folder is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto, or a number from 1 to 1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--encoder&apos;: a program is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K/N with 0 &lt;= K &lt; N, such as 0/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no paths given, and no --files-from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: wendrow --encode [OPTION]... [--] PATH...
Encode WAV, AIFF, FLAC, Ogg Vorbis and Opus files to MP3 without a window.
Folders are searched with their subfolders; a PATH with * or ? that names no
file stands for its first match. The stored settings of the window give every
default that an option leaves open; they are only read, never written.

Input:
      --files-from=FILE     read more paths from FILE, one a line (&quot;-&quot;: standard
                            input); each line is a path as it is, never an option
                            or a pattern
  -0, --null                paths in FILE end with NUL rather than newline, as
                            find -print0 writes them

Encoding:
  -o, --output=DIR          move each finished MP3 into DIR
  -b, --bitrate=K           bit rate in kbit/s: 32, 40, 48, 56, 64, 80, 96, 112,
                            128, 160, 192, 224, 256 or 320
      --mono, --no-mono     produce mono MP3s, or not
      --crc, --no-crc       write CRC checksums, or not
      --priority=NAME       the encoder&apos;s priority: Idle, Lowest, Lower, Normal,
                            Higher or Highest
  -j, --files-at-once=N     encode N files at once; auto: one per processor
      --encoder=PATH        the encoder program (default: bladeenc)
      --delete-source, --no-delete-source
                            delete each source once its MP3 is whole, or not

Questions:
      --overwrite=WHEN      an MP3 is there already: ask, yes (encode over it)
                            or no (keep it); default: ask on a terminal, else no
      --low-space=WHEN      a disk looks too full: ask, skip or encode;
                            default: ask on a terminal, else skip

Several machines:
      --shard=K/N           take only shard K of N (0 &lt;= K &lt; N): the files whose
                            target MP3 path hashes (FNV-1a 64 of its bytes) to K
                            modulo N

  -h, --help                display this help and exit
      --version             output version information and exit

Each file gives one line on standard output when it ends: encoded, kept,
skipped, failed or refused, with the reason; a summary line follows at the end.
On a terminal a progress line is redrawn every second.

Exit status: 0 when every file was encoded; 1 when any was refused, kept,
skipped or failed; 2 for a usage error or a run that cannot start; 128+N after
signal N (SIGINT and SIGTERM stop the encoders and remove their partial MP3s).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlessReport</name>
    <message>
        <source>encoded</source>
        <extracomment>How a file ended, at the start of its line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>summary: %1 files, %2 encoded, %3 kept, %4 skipped, %5 failed, %6 refused, %7 stopped, %8</source>
        <extracomment>The last line of a run; %8 is its time, as 00:01:02</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% %2/%3 files, %4 elapsed, %5 left, %6</source>
        <extracomment>The progress line: percent done, files done of all, times and speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>&apos;ask&apos; cannot read answers from standard input: it holds the list of paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;ask&apos; needs a terminal on standard input and error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encoder not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target folder is not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the list&apos;s file, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its MP3 is there already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 of %1 is there already; encode over it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beside the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there may not be enough free space %1 for the MP3 of %2; skip it?</source>
        <extracomment>%1 is &quot;beside the source&quot; or &quot;in the target folder&quot;, %2 the source</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough free space %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its MP3 path leads to the source itself: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its MP3 path is not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoder failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Usage: wendrow [OPTION]... [--] [PATH]...
Queue WAV, AIFF, FLAC, Ogg Vorbis and Opus files, and the folders holding them, for encoding to MP3.
When Wendrow is already running, the paths join its queue and this copy ends.

      --encode   encode without a window: see &apos;wendrow --encode --help&apos;
  -h, --help     display this help and exit
      --version  output version information and exit
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wendrow: unrecognized option &apos;%1&apos;
Try &apos;wendrow --help&apos; for more information.
</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wendrow: %1
Try &apos;wendrow --encode --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the options</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wendrow: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp3Move</name>
    <message>
        <source>it was moved or replaced while encoding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>The system message bus cannot be reached, so the computer cannot be powered off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login manager could not be asked to power off: %1</source>
        <extracomment>%1 is the error the message bus gives</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user is not allowed to power off the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powering off is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login manager gave an unexpected answer: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login manager refused to power off: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a supported format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sample rate that cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named like its MP3, which would be written over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio files in it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>ID3 tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowStatus</name>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, tag not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, tag not removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% completed</source>
        <extracomment>A running file&apos;s progress; %1 is the percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed in %1</source>
        <extracomment>%1 is the time the file took, as 00:01:02</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>opened to be read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1: %2</source>
        <extracomment>%1 is the name the damaged file was to be kept under, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>on disk %1</source>
        <extracomment>An entry of the drives menu; %1 is where the file system is mounted, as /home</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 free</source>
        <extracomment>Free space on a drive; %1 is the size, as 3.4 GB</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIDForm</name>
    <message>
        <source>The ID3v1 block keeps the first %1 characters: %2</source>
        <extracomment>%1 is how many characters the block holds, %2 what it keeps of the text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3 Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock %1</source>
        <extracomment>The name a screen reader gives a lock button; %1 is the field, as Title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the title when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the artist when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the album when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the year when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the genre when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the comment when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the ID3 tag off the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop WAV, AIFF or FLAC files here, or press Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit rate of the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder priority of the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes of the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3 tag of the selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required and free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the encoder program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;ncoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave each MP3 beside its source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default file attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit &amp;rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri&amp;ority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produce mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off overwrite check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off space check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close after done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown after done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save unfinished job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File manager menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip files already encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold for three seconds to forget every setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the selected files out of the queue</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending by File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending by File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending by Full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending by Full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending by Req. space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending by Req. space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is already compressed.<byte value="xd"/>Overwrite?</source>
        <extracomment>%1 is the source file&apos;s name; <byte value="xd"/> is a line break</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probably there are not enough free space for encoding file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probably there are not enough free space in target folder for file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BladeEnc not found. Check his path!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file not found.<byte value="xd"/><byte value="xd"/>Handle for this situation<byte value="xd"/>is still not completed.<byte value="xd"/>Remove this file from queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 of %1 would be written over the file itself:<byte value="xd"/>%2<byte value="xd"/>leads to it. The file is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP3 of %1 cannot be written:<byte value="xd"/>%2<byte value="xd"/>is not a regular file. The file is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many files are encoded at the same time; Automatic: one for each processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 found)</source>
        <extracomment>While folders are searched: %1 is the folder, %2 how many files were found so far</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <extracomment>%1 is the elapsed time of the batch, as 00:12:34</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not moved into the target folder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) not written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file manager could not be started to show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were duplicates, they were not queued.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were unsupported files, they were not included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were unsupported files and duplicates, they were not included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names that are not valid UTF-8 cannot be queued, such as %1.</source>
        <extracomment>%1 is one of the file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After a list of files that were not queued; %1 is how many more there were</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applicable audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Said while the button is held long enough: let go of it now</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait %1.%2 seconds</source>
        <extracomment>A countdown in tenths: %1 seconds and %2 tenths</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold “Restore defaults” down for three seconds to forget every setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be read and have their defaults; the old file is kept as Wendrow.conf.bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file is not a regular file: settings are neither read nor saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <extracomment>%1 is why, as the system says it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>%1<byte value="xd"/>Try again?</source>
        <extracomment>%1 is why, as the system says it; <byte value="xd"/> is a line break</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BladeEnc-compatible encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no encoder program at &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that chooses the encoder program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BladeEnc executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.<byte value="xd"/>Make it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a file fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failure is shown in a message, and the next Encode starts with the failed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on with the next file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failure is shown on the file&apos;s row; the next Encode tries the file again</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The computer powers off in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Powers off after the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Shutdown after done&quot; is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Wendrow to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer could not be shut down.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.4 (UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.3 (UTF-16, for old hardware players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No ID3v2 tag</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: the ID3v1 block alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag written in front of the MP3, beside its ID3v1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off cover art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise the source&apos;s picture, or cover.jpg, folder.jpg or front.jpg beside it, goes in as the front cover (up to 1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ID3v2 version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files to the queue (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode the queued files (Ctrl+E, F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the encoder, or let it go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Wendrow (Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click or press F9 for the compact view, and again for the full one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
