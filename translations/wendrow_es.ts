<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Attributes</name>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="73"/>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="75"/>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="77"/>
        <source>%1 ch</source>
        <extracomment>A number of channels other than one or two, as &quot;6 ch&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="119"/>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="137"/>
        <source>Various</source>
        <extracomment>Selected files that differ in their bit rate or priority</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="141"/>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="311"/>
        <source>Attributes : %1</source>
        <extracomment>%1 is the flag letters of the selected files, as &quot;m__p_oc&quot;, or &quot;various&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.cpp" line="144"/>
        <source>various</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="14"/>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="14"/>
        <source>batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="40"/>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="41"/>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="42"/>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="43"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="44"/>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="45"/>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="49"/>
        <source>&amp;Mono output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="50"/>
        <source>&amp;Delete source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="51"/>
        <source>Check&amp;sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="52"/>
        <source>&amp;Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="53"/>
        <source>Copy&amp;right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="54"/>
        <source>&amp;Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="55"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="58"/>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/attributes.h" line="59"/>
        <source>Batch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchEngine</name>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="339"/>
        <source>Another file of the batch writes the same MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="651"/>
        <source>the move did not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="656"/>
        <source>Not moved to %1: %2</source>
        <extracomment>%1 is the target path, %2 why the move failed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="657"/>
        <source>The MP3 is at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="661"/>
        <source>The MP3 beside the source could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="669"/>
        <source>The source was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="671"/>
        <source>The source was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="674"/>
        <source>The source was not deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchengine.cpp" line="691"/>
        <source>Exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="13"/>
        <source>No files encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/core/batch/batchsummary.cpp" line="14"/>
        <source>%n file(s) encoded</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="16"/>
        <source>%1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="18"/>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="20"/>
        <source>%1 in %2</source>
        <extracomment>%1 is what the batch did, as &quot;3 files encoded, 1 failed&quot;; %2 its time, as 00:01:02</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="21"/>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="28"/>
        <source>Stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/batch/batchsummary.cpp" line="30"/>
        <source>Halted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <location filename="../src/core/encode/completiontexts.cpp" line="19"/>
        <source>Tag not written: </source>
        <extracomment>The start of a line that says why; the reason follows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/encode/completiontexts.cpp" line="24"/>
        <source>Tag not removed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/encode/completiontexts.cpp" line="101"/>
        <source>BladeEnc halts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/encode/completiontexts.cpp" line="106"/>
        <source>Ended by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="18"/>
        <source>MP3 files already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="23"/>
        <source>%n MP3 file(s) of this batch are there already.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="26"/>
        <source>%n file(s) would write the same MP3 as another file.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="37"/>
        <source>%1 (same MP3)</source>
        <extracomment>A path in the list of files in question; %1 is the path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="40"/>
        <source>MP3 files in question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="44"/>
        <source>See all %1</source>
        <extracomment>Shows the whole list; %1 is how many paths it holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="55"/>
        <source>Files that write the same MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="58"/>
        <source>Give each a name of its own, such as &quot;01 (2).mp3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="59"/>
        <source>Skip them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="67"/>
        <source>Only in a target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="77"/>
        <source>Replace all</source>
        <extracomment>A button: encode the files of the batch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="77"/>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="78"/>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/conflictdialog.cpp" line="79"/>
        <source>Ask for each</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cover</name>
    <message>
        <location filename="../src/core/tags/cover.cpp" line="42"/>
        <source>%1 MiB</source>
        <extracomment>A picture&apos;s size in mebibytes; %1 is the figure, as 1.5</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/cover.cpp" line="48"/>
        <source>the source&apos;s own picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/cover.cpp" line="180"/>
        <source>Cover left out: %1 is %2, more than 1 MiB</source>
        <extracomment>%1 is the picture&apos;s file, or &quot;the source&apos;s own picture&quot;; %2 its size</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/tags/cover.cpp" line="187"/>
        <source>Cover left out: %1 is not a JPEG or PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <location filename="../src/core/intake/handoff.cpp" line="24"/>
        <source>wendrow: another copy is running but does not answer; the paths were not handed over
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="69"/>
        <source>invalid argument &apos;%1&apos; for &apos;--%2&apos;
Valid arguments are: %3</source>
        <extracomment>As GNU programs say it; %1 is the value, %2 the option, %3 the values it takes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="83"/>
        <source>invalid argument &apos;&apos; for &apos;--output&apos;: a folder is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="121"/>
        <source>auto, or a number from 1 to 1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="124"/>
        <source>invalid argument &apos;&apos; for &apos;--encoder&apos;: a program is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="151"/>
        <source>K/N with 0 &lt;= K &lt; N, such as 0/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="211"/>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="218"/>
        <source>option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="226"/>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="235"/>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="248"/>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="258"/>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="269"/>
        <source>no paths given, and no --files-from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessoptions.cpp" line="275"/>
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
        <location filename="../src/cli/headlessreport.cpp" line="58"/>
        <source>encoded</source>
        <extracomment>How a file ended, at the start of its line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="59"/>
        <source>kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="60"/>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="61"/>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="62"/>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="63"/>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="79"/>
        <source>summary: %1 files, %2 encoded, %3 kept, %4 skipped, %5 failed, %6 refused, %7 stopped, %8</source>
        <extracomment>The last line of a run; %8 is its time, as 00:01:02</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessreport.cpp" line="94"/>
        <source>%1% %2/%3 files, %4 elapsed, %5 left, %6</source>
        <extracomment>The progress line: percent done, files done of all, times and speed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="111"/>
        <source>&apos;ask&apos; cannot read answers from standard input: it holds the list of paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="113"/>
        <source>&apos;ask&apos; needs a terminal on standard input and error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="123"/>
        <location filename="../src/cli/headlessrun.cpp" line="342"/>
        <source>encoder not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="129"/>
        <source>the target folder is not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="147"/>
        <location filename="../src/cli/headlessrun.cpp" line="152"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the list&apos;s file, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="292"/>
        <source>its MP3 is there already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="358"/>
        <source>stopped by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="484"/>
        <source>the MP3 of %1 is there already; encode over it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="491"/>
        <source>beside the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="492"/>
        <source>in the target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="502"/>
        <source>there may not be enough free space %1 for the MP3 of %2; skip it?</source>
        <extracomment>%1 is &quot;beside the source&quot; or &quot;in the target folder&quot;, %2 the source</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="509"/>
        <source>not enough free space %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="530"/>
        <source>the source is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="531"/>
        <source>the encoder could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="541"/>
        <source>its MP3 path leads to the source itself: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="542"/>
        <source>its MP3 path is not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/headlessrun.cpp" line="550"/>
        <source>the encoder failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../src/app/main.cpp" line="39"/>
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
        <location filename="../src/app/main.cpp" line="77"/>
        <source>wendrow: unrecognized option &apos;%1&apos;
Try &apos;wendrow --help&apos; for more information.
</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="145"/>
        <source>wendrow: %1
Try &apos;wendrow --encode --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the options</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="214"/>
        <source>wendrow: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp3Move</name>
    <message>
        <location filename="../src/core/encode/mp3move.cpp" line="56"/>
        <source>it was moved or replaced while encoding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <location filename="../src/platform/linux/logindpoweroff.cpp" line="34"/>
        <source>The system message bus cannot be reached, so the computer cannot be powered off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/logindpoweroff.cpp" line="41"/>
        <source>The login manager could not be asked to power off: %1</source>
        <extracomment>%1 is the error the message bus gives</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/logindpoweroff.cpp" line="46"/>
        <source>This user is not allowed to power off the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/logindpoweroff.cpp" line="48"/>
        <source>Powering off is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/logindpoweroff.cpp" line="52"/>
        <source>The login manager gave an unexpected answer: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/logindpoweroff.cpp" line="58"/>
        <source>The login manager refused to power off: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="532"/>
        <source>does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="534"/>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="536"/>
        <source>not a supported format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="538"/>
        <source>a sample rate that cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="540"/>
        <source>named like its MP3, which would be written over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="542"/>
        <source>already queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="544"/>
        <source>its name is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="546"/>
        <source>not a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/probe.cpp" line="548"/>
        <source>no audio files in it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <location filename="../src/core/queue/queuemodel.cpp" line="55"/>
        <source>ID3 tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/queuemodel.cpp" line="82"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/queuemodel.cpp" line="83"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowStatus</name>
    <message>
        <location filename="../src/core/queue/queuemodel.cpp" line="53"/>
        <location filename="../src/core/queue/rowstatus.cpp" line="16"/>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="14"/>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="14"/>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="15"/>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="15"/>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="16"/>
        <source>Completed above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="17"/>
        <source>Not moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="27"/>
        <source>, tag not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="28"/>
        <source>, tag not removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="52"/>
        <source>%1% completed</source>
        <extracomment>A running file&apos;s progress; %1 is the percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/queue/rowstatus.cpp" line="56"/>
        <source>Completed in %1</source>
        <extracomment>%1 is the time the file took, as 00:01:02</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../src/platform/linux/qsettingsstore.cpp" line="196"/>
        <source>opened to be read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/qsettingsstore.cpp" line="202"/>
        <source>in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/qsettingsstore.cpp" line="207"/>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/linux/qsettingsstore.cpp" line="213"/>
        <source>the damaged file could not be kept as %1: %2</source>
        <extracomment>%1 is the name the damaged file was to be kept under, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <location filename="../src/core/space/space.cpp" line="70"/>
        <source>on disk %1</source>
        <extracomment>An entry of the drives menu; %1 is where the file system is mounted, as /home</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/space/textformats.cpp" line="55"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/space/textformats.cpp" line="64"/>
        <source>%1 free</source>
        <extracomment>Free space on a drive; %1 is the size, as 3.4 GB</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TIDForm</name>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="68"/>
        <source>The ID3v1 block keeps the first %1 characters: %2</source>
        <extracomment>%1 is how many characters the block holds, %2 what it keeps of the text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="121"/>
        <source>ID3 Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="141"/>
        <source>Lock %1</source>
        <extracomment>The name a screen reader gives a lock button; %1 is the field, as Title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="160"/>
        <location filename="../src/gui/dialogs/idform.cpp" line="161"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="160"/>
        <source>Keep the title when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="163"/>
        <location filename="../src/gui/dialogs/idform.cpp" line="164"/>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="163"/>
        <source>Keep the artist when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="165"/>
        <location filename="../src/gui/dialogs/idform.cpp" line="166"/>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="165"/>
        <source>Keep the album when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="167"/>
        <location filename="../src/gui/dialogs/idform.cpp" line="168"/>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="167"/>
        <source>Keep the year when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="169"/>
        <location filename="../src/gui/dialogs/idform.cpp" line="172"/>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="169"/>
        <source>Keep the genre when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="175"/>
        <location filename="../src/gui/dialogs/idform.cpp" line="176"/>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="175"/>
        <source>Keep the comment when moving to another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="187"/>
        <source>Remove</source>
        <extracomment>Takes the ID3 tag off the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="188"/>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/idform.cpp" line="189"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="204"/>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="205"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="227"/>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="249"/>
        <source>Drop WAV, AIFF or FLAC files here, or press Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="252"/>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="277"/>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="282"/>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="283"/>
        <source>Sample size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="284"/>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="289"/>
        <source>Source size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="294"/>
        <source>MP3 size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="314"/>
        <source>ID3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="317"/>
        <source>Bit rate of the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="318"/>
        <source>Encoder priority of the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="319"/>
        <source>Attributes of the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="320"/>
        <source>ID3 tag of the selected file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="326"/>
        <source>Required and free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="334"/>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="341"/>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="360"/>
        <source>Encoder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="364"/>
        <source>Encoder version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="367"/>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="376"/>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="368"/>
        <source>Choose the encoder program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="369"/>
        <source>E&amp;ncoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="374"/>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="332"/>
        <source>Target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="375"/>
        <source>Beside each source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="377"/>
        <source>Choose the target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="378"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="379"/>
        <source>Leave each MP3 beside its source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="380"/>
        <source>&amp;Target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="390"/>
        <source>Default file attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="402"/>
        <source>Bit &amp;rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="403"/>
        <source>Pri&amp;ority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="404"/>
        <source>&amp;Files at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="406"/>
        <source>Produce mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="407"/>
        <source>Delete source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="408"/>
        <source>Checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="409"/>
        <source>Private bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="410"/>
        <source>Copyright bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="411"/>
        <source>Original bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="412"/>
        <source>Copy bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="425"/>
        <source>Other options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="428"/>
        <source>Turn off overwrite check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="429"/>
        <source>Turn off space check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="430"/>
        <source>Close after done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="431"/>
        <source>Shutdown after done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="432"/>
        <source>Save unfinished job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="433"/>
        <source>File manager menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="434"/>
        <source>Keep folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="436"/>
        <source>Skip files already encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="454"/>
        <location filename="../src/gui/wendrow/wendrow_reset.cpp" line="84"/>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="456"/>
        <source>Hold for three seconds to forget every setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="480"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="481"/>
        <source>&amp;Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="482"/>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="483"/>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="484"/>
        <source>&amp;Bye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="493"/>
        <source>Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="510"/>
        <source>Current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="511"/>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="512"/>
        <source>Files in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="513"/>
        <source>Estimated time for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="521"/>
        <source>Remaining time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="522"/>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="523"/>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="529"/>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="530"/>
        <source>Elapsed time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="533"/>
        <location filename="../src/gui/wendrow/wendrow_progress.cpp" line="90"/>
        <source>Batch done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow.cpp" line="540"/>
        <source>Batch progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="41"/>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="43"/>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="44"/>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="47"/>
        <source>Remove</source>
        <extracomment>Takes the selected files out of the queue</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="48"/>
        <source>Remove completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="59"/>
        <source>Ascending by File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="60"/>
        <source>Descending by File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="61"/>
        <source>Ascending by Full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="62"/>
        <source>Descending by Full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="63"/>
        <source>Ascending by Req. space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_editing.cpp" line="64"/>
        <source>Descending by Req. space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="114"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="120"/>
        <source>File %1 is already compressed.<byte value="xd"/>Overwrite?</source>
        <extracomment>%1 is the source file&apos;s name; <byte value="xd"/> is a line break</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="114"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="121"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="151"/>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="145"/>
        <source>Probably there are not enough free space for encoding file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="148"/>
        <source>Probably there are not enough free space in target folder for file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="158"/>
        <source>Nothing to do!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="158"/>
        <location filename="../src/gui/wendrow/wendrow_joblist.cpp" line="105"/>
        <location filename="../src/gui/wendrow/wendrow_pause.cpp" line="24"/>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="64"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="161"/>
        <source>BladeEnc not found. Check his path!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="161"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="166"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="169"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="184"/>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="171"/>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="194"/>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="338"/>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="119"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="164"/>
        <source>Input file not found.<byte value="xd"/><byte value="xd"/>Handle for this situation<byte value="xd"/>is still not completed.<byte value="xd"/>Remove this file from queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="169"/>
        <source>Fatal error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="178"/>
        <source>The MP3 of %1 would be written over the file itself:<byte value="xd"/>%2<byte value="xd"/>leads to it. The file is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="181"/>
        <source>The MP3 of %1 cannot be written:<byte value="xd"/>%2<byte value="xd"/>is not a regular file. The file is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="191"/>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="199"/>
        <source>BladeEnc halts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_encode.cpp" line="192"/>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_filesatonce.cpp" line="26"/>
        <location filename="../src/gui/wendrow/wendrow_filesatonce.cpp" line="49"/>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_filesatonce.cpp" line="39"/>
        <source>How many files are encoded at the same time; Automatic: one for each processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_intake.cpp" line="183"/>
        <source>%1 (%2 found)</source>
        <extracomment>While folders are searched: %1 is the folder, %2 how many files were found so far</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_joblist.cpp" line="50"/>
        <source>The unfinished job could not be saved in %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_joblist.cpp" line="97"/>
        <source>Saving list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_joblist.cpp" line="104"/>
        <source>The unfinished job could not be saved in %1.<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_joblist.cpp" line="162"/>
        <location filename="../src/gui/wendrow/wendrow_joblist.cpp" line="262"/>
        <source>Loading list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_pause.cpp" line="24"/>
        <source>Task is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/wendrow/wendrow_progress.cpp" line="85"/>
        <source>%n file(s) in %1</source>
        <extracomment>%1 is the elapsed time of the batch, as 00:12:34</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/wendrow/wendrow_progress.cpp" line="87"/>
        <source>%n file(s) not moved into the target folder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/wendrow/wendrow_progress.cpp" line="89"/>
        <source>%n tag(s) not written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_progress.cpp" line="110"/>
        <source>The file manager could not be started to show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="91"/>
        <source>There were duplicates, they were not queued.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="93"/>
        <source>There were unsupported files, they were not included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="96"/>
        <source>There were unsupported files and duplicates, they were not included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="101"/>
        <source>Names that are not valid UTF-8 cannot be queued, such as %1.</source>
        <extracomment>%1 is one of the file names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="110"/>
        <source>... and %1 more</source>
        <extracomment>After a list of files that were not queued; %1 is how many more there were</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="137"/>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_queue.cpp" line="139"/>
        <source>Applicable audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_reset.cpp" line="60"/>
        <source>Release</source>
        <extracomment>Said while the button is held long enough: let go of it now</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_reset.cpp" line="66"/>
        <source>Wait %1.%2 seconds</source>
        <extracomment>A countdown in tenths: %1 seconds and %2 tenths</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_reset.cpp" line="77"/>
        <source>Hold “Restore defaults” down for three seconds to forget every setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="111"/>
        <source>Some settings could not be read and have their defaults; the old file is kept as Wendrow.conf.bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="113"/>
        <source>The settings file is not a regular file: settings are neither read nor saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="124"/>
        <source>Settings could not be saved: %1</source>
        <extracomment>%1 is why, as the system says it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="171"/>
        <source>The settings could not be saved.<byte value="xd"/>%1<byte value="xd"/>Try again?</source>
        <extracomment>%1 is why, as the system says it; <byte value="xd"/> is a line break</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="218"/>
        <source>&quot;%1&quot; is not a BladeEnc-compatible encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="219"/>
        <source>There is no encoder program at &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="244"/>
        <source>Open</source>
        <extracomment>The title of the dialog that chooses the encoder program</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="250"/>
        <source>BladeEnc executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="279"/>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="332"/>
        <source>The folder &quot;%1&quot; does not exist.<byte value="xd"/>Make it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="338"/>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="369"/>
        <source>When a file fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="372"/>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="274"/>
        <source>Stop the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="374"/>
        <source>The failure is shown in a message, and the next Encode starts with the failed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="376"/>
        <source>Go on with the next file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_settings.cpp" line="378"/>
        <source>The failure is shown on the file&apos;s row; the next Encode tries the file again</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="25"/>
        <source>The computer powers off in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="34"/>
        <source>Powers off after the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="37"/>
        <source>&quot;Shutdown after done&quot; is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="56"/>
        <source>Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="65"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="93"/>
        <source>Powering off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="95"/>
        <source>Switch to Wendrow to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="119"/>
        <source>The computer could not be shut down.<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_shutdown.cpp" line="130"/>
        <source>Power off cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="64"/>
        <source>2.4 (UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="65"/>
        <source>2.3 (UTF-16, for old hardware players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="67"/>
        <source>None</source>
        <extracomment>No ID3v2 tag</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="68"/>
        <source>None: the ID3v1 block alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="75"/>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="100"/>
        <source>The tag written in front of the MP3, beside its ID3v1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="102"/>
        <source>Turn off cover art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="104"/>
        <source>Otherwise the source&apos;s picture, or cover.jpg, folder.jpg or front.jpg beside it, goes in as the front cover (up to 1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_tags.cpp" line="107"/>
        <source>&amp;ID3v2 version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="64"/>
        <source>Encoding is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="272"/>
        <source>Add files to the queue (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="273"/>
        <source>Encode the queued files (Ctrl+E, F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="275"/>
        <source>Pause the encoder, or let it go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="276"/>
        <source>Close Wendrow (Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gui/wendrow/wendrow_window.cpp" line="278"/>
        <source>Double-click or press F9 for the compact view, and again for the full one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <location filename="../src/core/tags/id3v1.cpp" line="223"/>
        <location filename="../src/core/tags/id3v2.cpp" line="57"/>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
