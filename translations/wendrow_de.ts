<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Attributes</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of channels other than one or two, as &quot;6 ch&quot;</extracomment>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Various</source>
        <extracomment>Selected files that differ in their bit rate or priority</extracomment>
        <translation>Verschiedene</translation>
    </message>
    <message>
        <source>Attributes : %1</source>
        <extracomment>%1 is the flag letters of the selected files, as &quot;m__p_oc&quot;, or &quot;various&quot;</extracomment>
        <translation>Attribute : %1</translation>
    </message>
    <message>
        <source>various</source>
        <translation>verschiedene</translation>
    </message>
    <message>
        <source>current</source>
        <extracomment>After &quot;Estimated time for&quot;: the file being encoded</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>batch</source>
        <extracomment>After &quot;Estimated time for&quot;: the whole batch</extracomment>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>&amp;Mono output</source>
        <translation>&amp;Mono-Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Delete source</source>
        <translation>Quelle &amp;löschen</translation>
    </message>
    <message>
        <source>Check&amp;sums</source>
        <translation>Prüf&amp;summen</translation>
    </message>
    <message>
        <source>&amp;Private</source>
        <translation>&amp;Privat</translation>
    </message>
    <message>
        <source>Copy&amp;right</source>
        <translation>Copy&amp;right</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Stapel</translation>
    </message>
</context>
<context>
    <name>BatchEngine</name>
    <message>
        <source>Another file of the batch writes the same MP3</source>
        <translation>Eine andere Datei des Stapels schreibt dieselbe MP3-Datei</translation>
    </message>
    <message>
        <source>the move did not run</source>
        <translation>das Verschieben wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>Not moved to %1: %2</source>
        <extracomment>%1 is the target path, %2 why the move failed</extracomment>
        <translation>Nicht nach %1 verschoben: %2</translation>
    </message>
    <message>
        <source>The MP3 is at %1</source>
        <translation>Die MP3-Datei liegt unter %1</translation>
    </message>
    <message>
        <source>The MP3 beside the source could not be removed: %1</source>
        <translation>Die MP3-Datei neben der Quelldatei konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The source was kept.</source>
        <translation>Die Quelldatei wurde behalten.</translation>
    </message>
    <message>
        <source>The source was not deleted.</source>
        <translation>Die Quelldatei wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>The source was not deleted: %1</source>
        <translation>Die Quelldatei wurde nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <source>No files encoded</source>
        <translation>Keine Dateien kodiert</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) encoded</source>
        <translation>
            <numerusform>%n Datei kodiert</numerusform>
            <numerusform>%n Dateien kodiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 is what the batch did, as &quot;3 files encoded, 1 failed&quot;; %2 its time, as 00:01:02</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>Halted: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Tag not written: </source>
        <extracomment>The start of a line that says why; the reason follows</extracomment>
        <translation>Tag nicht geschrieben: </translation>
    </message>
    <message>
        <source>Tag not removed: </source>
        <translation>Tag nicht entfernt: </translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation>BladeEnc bricht ab!</translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation>Durch Signal %1 beendet</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>MP3 files already there</source>
        <translation>MP3-Dateien bereits vorhanden</translation>
    </message>
    <message numerus="yes">
        <source>%n MP3 file(s) of this batch are there already.</source>
        <translation>
            <numerusform>%n MP3-Datei dieses Stapels ist bereits vorhanden.</numerusform>
            <numerusform>%n MP3-Dateien dieses Stapels sind bereits vorhanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) would write the same MP3 as another file.</source>
        <translation>
            <numerusform>%n Datei würde dieselbe MP3-Datei schreiben wie eine andere Datei.</numerusform>
            <numerusform>%n Dateien würden dieselbe MP3-Datei schreiben wie eine andere Datei.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (same MP3)</source>
        <extracomment>A path in the list of files in question; %1 is the path</extracomment>
        <translation>%1 (dieselbe MP3-Datei)</translation>
    </message>
    <message>
        <source>MP3 files in question</source>
        <translation>Betroffene MP3-Dateien</translation>
    </message>
    <message>
        <source>See all %1</source>
        <extracomment>Shows the whole list; %1 is how many paths it holds</extracomment>
        <translation>Alle %1 anzeigen</translation>
    </message>
    <message>
        <source>Files that write the same MP3</source>
        <translation>Dateien, die dieselbe MP3-Datei schreiben</translation>
    </message>
    <message>
        <source>Give each a name of its own, such as &quot;01 (2).mp3&quot;</source>
        <translation>Jeder einen eigenen Namen geben, etwa „01 (2).mp3“</translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Only in a target folder</source>
        <translation>Nur in einem Zielordner</translation>
    </message>
    <message>
        <source>Replace all</source>
        <extracomment>A button: encode the files of the batch</extracomment>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Kodieren</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Ask for each</source>
        <translation>Einzeln fragen</translation>
    </message>
</context>
<context>
    <name>Cover</name>
    <message>
        <source>%1 MiB</source>
        <extracomment>A picture&apos;s size in mebibytes; %1 is the figure, as 1.5</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>the source&apos;s own picture</source>
        <translation>das eigene Bild der Quelldatei</translation>
    </message>
    <message>
        <source>Cover left out: %1 is %2, more than 1 MiB</source>
        <extracomment>%1 is the picture&apos;s file, or &quot;the source&apos;s own picture&quot;; %2 its size</extracomment>
        <translation>Titelbild weggelassen: %1 ist %2 groß, mehr als 1 MiB</translation>
    </message>
    <message>
        <source>Cover left out: %1 is not a JPEG or PNG picture</source>
        <translation>Titelbild weggelassen: %1 ist kein JPEG- oder PNG-Bild</translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>wendrow: another copy is running but does not answer; the paths were not handed over
</source>
        <translation>wendrow: eine andere Instanz läuft, antwortet aber nicht; die Pfade wurden nicht übergeben
</translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--%2&apos;
Valid arguments are: %3</source>
        <extracomment>As GNU programs say it; %1 is the value, %2 the option, %3 the values it takes</extracomment>
        <translation>ungültiges Argument &apos;%1&apos; für &apos;--%2&apos;
Gültige Argumente sind: %3</translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--output&apos;: a folder is needed</source>
        <translation>ungültiges Argument &apos;&apos; für &apos;--output&apos;: ein Ordner wird benötigt</translation>
    </message>
    <message>
        <source>auto, or a number from 1 to 1024</source>
        <translation>auto oder eine Zahl von 1 bis 1024</translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--encoder&apos;: a program is needed</source>
        <translation>ungültiges Argument &apos;&apos; für &apos;--encoder&apos;: ein Programm wird benötigt</translation>
    </message>
    <message>
        <source>K/N with 0 &lt;= K &lt; N, such as 0/4</source>
        <translation>K/N mit 0 &lt;= K &lt; N, etwa 0/4</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <translation>Option &apos;--%1&apos; ist mehrdeutig; Möglichkeiten: %2</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>Option &apos;--%1&apos; erlaubt kein Argument</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>Option &apos;--%1&apos; benötigt ein Argument</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>Option benötigt ein Argument -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no paths given, and no --files-from</source>
        <translation>keine Pfade angegeben und kein --files-from</translation>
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
        <translation>Aufruf: wendrow --encode [OPTION]... [--] PATH...
Kodiert WAV-, AIFF-, FLAC-, Ogg-Vorbis- und Opus-Dateien ohne Fenster in MP3.
Ordner werden samt ihren Unterordnern durchsucht; ein PATH mit * oder ?, der
keine Datei benennt, steht für seinen ersten Treffer. Die gespeicherten
Einstellungen des Fensters geben jeden Standardwert vor, den eine Option offen
lässt; sie werden nur gelesen, nie geschrieben.

Eingabe:
      --files-from=FILE     weitere Pfade aus FILE lesen, einen je Zeile („-“:
                            Standardeingabe); jede Zeile ist ein Pfad, so wie
                            sie ist, nie eine Option oder ein Muster
  -0, --null                Pfade in FILE enden mit NUL statt mit einem
                            Zeilenumbruch, wie find -print0 sie schreibt

Kodieren:
  -o, --output=DIR          jede fertige MP3-Datei nach DIR verschieben
  -b, --bitrate=K           Bitrate in kbit/s: 32, 40, 48, 56, 64, 80, 96, 112,
                            128, 160, 192, 224, 256 oder 320
      --mono, --no-mono     Mono-MP3-Dateien erzeugen oder nicht
      --crc, --no-crc       CRC-Prüfsummen schreiben oder nicht
      --priority=NAME       Priorität des Encoders: Idle, Lowest, Lower, Normal,
                            Higher oder Highest
  -j, --files-at-once=N     N Dateien gleichzeitig kodieren; auto: eine je
                            Prozessor
      --encoder=PATH        das Encoder-Programm (Standard: bladeenc)
      --delete-source, --no-delete-source
                            jede Quelldatei löschen, sobald ihre MP3-Datei
                            vollständig ist, oder nicht

Rückfragen:
      --overwrite=WHEN      eine MP3-Datei ist bereits vorhanden: ask (fragen),
                            yes (überschreiben) oder no (behalten); Standard:
                            ask auf einem Terminal, sonst no
      --low-space=WHEN      ein Datenträger scheint zu voll: ask (fragen), skip
                            (überspringen) oder encode (kodieren); Standard:
                            ask auf einem Terminal, sonst skip

Mehrere Rechner:
      --shard=K/N           nur Teil K von N übernehmen (0 &lt;= K &lt; N): die
                            Dateien, deren MP3-Zielpfad als Hash (FNV-1a 64
                            seiner Bytes) modulo N den Wert K ergibt

  -h, --help                diese Hilfe anzeigen und beenden
      --version             Versionsinformationen anzeigen und beenden

Jede Datei gibt an ihrem Ende eine Zeile auf der Standardausgabe aus: encoded
(kodiert), kept (behalten), skipped (übersprungen), failed (fehlgeschlagen) oder
refused (abgelehnt), mit dem Grund; am Ende folgt eine Zusammenfassungszeile.
Auf einem Terminal wird jede Sekunde eine Fortschrittszeile neu ausgegeben.

Beendigungsstatus: 0, wenn jede Datei kodiert wurde; 1, wenn eine abgelehnt,
behalten, übersprungen wurde oder fehlgeschlagen ist; 2 bei einem Aufruffehler
oder einem Lauf, der nicht starten kann; 128+N nach Signal N (SIGINT und SIGTERM
halten die Encoder an und entfernen ihre unvollständigen MP3-Dateien).
</translation>
    </message>
</context>
<context>
    <name>HeadlessReport</name>
    <message>
        <source>encoded</source>
        <extracomment>How a file ended, at the start of its line</extracomment>
        <translation>encoded</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>summary: %1 files, %2 encoded, %3 kept, %4 skipped, %5 failed, %6 refused, %7 stopped, %8</source>
        <extracomment>The last line of a run; %8 is its time, as 00:01:02</extracomment>
        <translation>summary: %1 files, %2 encoded, %3 kept, %4 skipped, %5 failed, %6 refused, %7 stopped, %8</translation>
    </message>
    <message>
        <source>%1% %2/%3 files, %4 elapsed, %5 left, %6</source>
        <extracomment>The progress line: percent done, files done of all, times and speed</extracomment>
        <translation>%1 % %2/%3 Dateien, %4 vergangen, %5 verbleibend, %6</translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>&apos;ask&apos; cannot read answers from standard input: it holds the list of paths</source>
        <translation>„ask“ kann keine Antworten von der Standardeingabe lesen: sie enthält die Liste der Pfade</translation>
    </message>
    <message>
        <source>&apos;ask&apos; needs a terminal on standard input and error</source>
        <translation>„ask“ benötigt ein Terminal als Standardeingabe und Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>encoder not found: %1</source>
        <translation>Encoder nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the target folder is not a folder: %1</source>
        <translation>der Zielordner ist kein Ordner: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the list&apos;s file, %2 why</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its MP3 is there already</source>
        <translation>ihre MP3-Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>stopped by signal %1</source>
        <translation>durch Signal %1 angehalten</translation>
    </message>
    <message>
        <source>the MP3 of %1 is there already; encode over it?</source>
        <translation>die MP3-Datei von %1 ist bereits vorhanden; überschreiben?</translation>
    </message>
    <message>
        <source>beside the source</source>
        <translation>neben der Quelldatei</translation>
    </message>
    <message>
        <source>in the target folder</source>
        <translation>im Zielordner</translation>
    </message>
    <message>
        <source>there may not be enough free space %1 for the MP3 of %2; skip it?</source>
        <extracomment>%1 is &quot;beside the source&quot; or &quot;in the target folder&quot;, %2 the source</extracomment>
        <translation>möglicherweise ist %1 nicht genug freier Speicherplatz für die MP3-Datei von %2; überspringen?</translation>
    </message>
    <message>
        <source>not enough free space %1</source>
        <translation>nicht genug freier Speicherplatz %1</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>die Quelldatei ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>the encoder could not be started</source>
        <translation>der Encoder konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>its MP3 path leads to the source itself: %1</source>
        <translation>ihr MP3-Pfad führt zur Quelldatei selbst: %1</translation>
    </message>
    <message>
        <source>its MP3 path is not a regular file: %1</source>
        <translation>ihr MP3-Pfad ist keine reguläre Datei: %1</translation>
    </message>
    <message>
        <source>the encoder failed</source>
        <translation>der Encoder ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>[y/n]</source>
        <extracomment>The answers a terminal question takes, yes first: &quot;[&quot; yes &quot;/&quot; no &quot;]&quot;, each what the user types; y and n are understood in every language too</extracomment>
        <translation>[j/n]</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>der Bericht kann nicht geschrieben werden: %1</translation>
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
        <translation>Aufruf: wendrow [OPTION]... [--] [PATH]...
Reiht WAV-, AIFF-, FLAC-, Ogg-Vorbis- und Opus-Dateien sowie die Ordner, die sie enthalten, zum Kodieren in MP3 in die Warteschlange ein.
Läuft Wendrow bereits, kommen die Pfade in dessen Warteschlange, und dieser Aufruf endet.

      --encode   ohne Fenster kodieren: siehe „wendrow --encode --help“
  -h, --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformationen anzeigen und beenden
</translation>
    </message>
    <message>
        <source>wendrow: unrecognized option &apos;%1&apos;
Try &apos;wendrow --help&apos; for more information.
</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>wendrow: unbekannte Option &apos;%1&apos;
„wendrow --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>wendrow: %1
Try &apos;wendrow --encode --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the options</extracomment>
        <translation>wendrow: %1
„wendrow --encode --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>wendrow: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <translation>wendrow: Fenster kann nicht geöffnet werden: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)
</translation>
    </message>
</context>
<context>
    <name>Mp3Move</name>
    <message>
        <source>it was moved or replaced while encoding</source>
        <translation>sie wurde während des Kodierens verschoben oder ersetzt</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>The system message bus cannot be reached, so the computer cannot be powered off.</source>
        <translation>Der Systemnachrichtenbus ist nicht erreichbar, daher kann der Rechner nicht heruntergefahren werden.</translation>
    </message>
    <message>
        <source>The login manager could not be asked to power off: %1</source>
        <extracomment>%1 is the error the message bus gives</extracomment>
        <translation>Die Anmeldeverwaltung konnte nicht zum Herunterfahren aufgefordert werden: %1</translation>
    </message>
    <message>
        <source>This user is not allowed to power off the computer.</source>
        <translation>Dieser Benutzer darf den Rechner nicht herunterfahren.</translation>
    </message>
    <message>
        <source>Powering off is not available on this system.</source>
        <translation>Herunterfahren ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>The login manager gave an unexpected answer: &quot;%1&quot;.</source>
        <translation>Die Anmeldeverwaltung gab eine unerwartete Antwort: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The login manager refused to power off: %1</source>
        <translation>Die Anmeldeverwaltung hat das Herunterfahren abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not a supported format</source>
        <translation>kein unterstütztes Format</translation>
    </message>
    <message>
        <source>a sample rate that cannot be encoded</source>
        <translation>eine Abtastrate, die nicht kodiert werden kann</translation>
    </message>
    <message>
        <source>named like its MP3, which would be written over it</source>
        <translation>heißt wie ihre MP3-Datei, die sie überschreiben würde</translation>
    </message>
    <message>
        <source>already queued</source>
        <translation>bereits in der Warteschlange</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>ihr Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>keine lokale Datei</translation>
    </message>
    <message>
        <source>no audio files in it</source>
        <translation>enthält keine Audiodateien</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>The encoder could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>Der Encoder konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>ID3 tag</source>
        <translation>ID3-Tag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>RowStatus</name>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Completed above</source>
        <translation>Bereits vorhanden</translation>
    </message>
    <message>
        <source>Not moved</source>
        <translation>Nicht verschoben</translation>
    </message>
    <message>
        <source>, tag not written</source>
        <translation>, Tag nicht geschrieben</translation>
    </message>
    <message>
        <source>, tag not removed</source>
        <translation>, Tag nicht entfernt</translation>
    </message>
    <message>
        <source>%1% completed</source>
        <extracomment>A running file&apos;s progress; %1 is the percentage</extracomment>
        <translation>%1 % fertig</translation>
    </message>
    <message>
        <source>Completed in %1</source>
        <extracomment>%1 is the time the file took, as 00:01:02</extracomment>
        <translation>Fertig in %1</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>opened to be read only</source>
        <translation>nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1: %2</source>
        <extracomment>%1 is the name the damaged file was to be kept under, %2 why</extracomment>
        <translation>die beschädigte Datei konnte nicht als %1 aufbewahrt werden: %2</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>on disk %1</source>
        <extracomment>An entry of the drives menu; %1 is where the file system is mounted, as /home</extracomment>
        <translation>auf Datenträger %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 free</source>
        <extracomment>Free space on a drive; %1 is the size, as 3.4 GB</extracomment>
        <translation>%1 frei</translation>
    </message>
</context>
<context>
    <name>TIDForm</name>
    <message>
        <source>The ID3v1 block keeps the first %1 characters: %2</source>
        <extracomment>%1 is how many characters the block holds, %2 what it keeps of the text</extracomment>
        <translation>Der ID3v1-Block behält die ersten %1 Zeichen: %2</translation>
    </message>
    <message>
        <source>ID3 Tag</source>
        <translation>ID3-Tag</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <extracomment>The name a screen reader gives a lock button; %1 is the field, as Title</extracomment>
        <translation>%1 sperren</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Keep the title when moving to another file</source>
        <translation>Den Titel beim Wechsel zu einer anderen Datei beibehalten</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Keep the artist when moving to another file</source>
        <translation>Den Interpreten beim Wechsel zu einer anderen Datei beibehalten</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Keep the album when moving to another file</source>
        <translation>Das Album beim Wechsel zu einer anderen Datei beibehalten</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Keep the year when moving to another file</source>
        <translation>Das Jahr beim Wechsel zu einer anderen Datei beibehalten</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Keep the genre when moving to another file</source>
        <translation>Das Genre beim Wechsel zu einer anderen Datei beibehalten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Keep the comment when moving to another file</source>
        <translation>Den Kommentar beim Wechsel zu einer anderen Datei beibehalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the ID3 tag off the file</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Drop audio files or folders here, or press Add</source>
        <translation>Audiodateien oder Ordner hier ablegen oder „Hinzufügen“ drücken</translation>
    </message>
    <message>
        <source>Queue</source>
        <extracomment>The list of files to encode (a noun)</extracomment>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Sample size</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>Source size</source>
        <translation>Größe der Quelldatei</translation>
    </message>
    <message>
        <source>MP3 size</source>
        <translation>MP3-Größe</translation>
    </message>
    <message>
        <source>ID3</source>
        <translation>ID3</translation>
    </message>
    <message>
        <source>Bit rate of the selected files</source>
        <translation>Bitrate der ausgewählten Dateien</translation>
    </message>
    <message>
        <source>Encoder priority of the selected files</source>
        <translation>Encoder-Priorität der ausgewählten Dateien</translation>
    </message>
    <message>
        <source>Attributes of the selected files</source>
        <translation>Attribute der ausgewählten Dateien</translation>
    </message>
    <message>
        <source>ID3 tag of the selected file</source>
        <translation>ID3-Tag der ausgewählten Datei</translation>
    </message>
    <message>
        <source>Required and free</source>
        <translation>Benötigt und frei</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>The disk space the batch needs</extracomment>
        <translation>Benötigt</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>The free disk space</extracomment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Encoder path</source>
        <translation>Encoder-Pfad</translation>
    </message>
    <message>
        <source>Encoder version</source>
        <translation>Encoder-Version</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Choose the encoder program</source>
        <translation>Das Encoder-Programm auswählen</translation>
    </message>
    <message>
        <source>E&amp;ncoder</source>
        <translation>E&amp;ncoder</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Neben jeder Quelldatei</translation>
    </message>
    <message>
        <source>Choose the target folder</source>
        <translation>Den Zielordner auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the target folder field</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Leave each MP3 beside its source</source>
        <translation>Jede MP3-Datei neben ihrer Quelldatei lassen</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>&amp;Zielordner</translation>
    </message>
    <message>
        <source>Default file attributes</source>
        <translation>Standard-Dateiattribute</translation>
    </message>
    <message>
        <source>Bit &amp;rate</source>
        <translation>Bit&amp;rate</translation>
    </message>
    <message>
        <source>Pri&amp;ority</source>
        <translation>Pri&amp;orität</translation>
    </message>
    <message>
        <source>&amp;Files at once</source>
        <translation>&amp;Gleichzeitige Dateien</translation>
    </message>
    <message>
        <source>Produce mono</source>
        <translation>Mono erzeugen</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Quelle löschen</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Prüfsummen</translation>
    </message>
    <message>
        <source>Private bit</source>
        <translation>Privat-Bit</translation>
    </message>
    <message>
        <source>Copyright bit</source>
        <translation>Copyright-Bit</translation>
    </message>
    <message>
        <source>Original bit</source>
        <translation>Original-Bit</translation>
    </message>
    <message>
        <source>Copy bit</source>
        <translation>Kopie-Bit</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Turn off overwrite check</source>
        <translation>Überschreibprüfung ausschalten</translation>
    </message>
    <message>
        <source>Turn off space check</source>
        <translation>Speicherplatzprüfung ausschalten</translation>
    </message>
    <message>
        <source>Close after done</source>
        <translation>Nach Abschluss schließen</translation>
    </message>
    <message>
        <source>Shutdown after done</source>
        <translation>Nach Abschluss herunterfahren</translation>
    </message>
    <message>
        <source>Save unfinished job</source>
        <translation>Unfertigen Auftrag speichern</translation>
    </message>
    <message>
        <source>File manager menu</source>
        <translation>Dateimanager-Menü</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>Skip files already encoded</source>
        <translation>Bereits kodierte Dateien überspringen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Hold for three seconds to forget every setting</source>
        <translation>Drei Sekunden lang gedrückt halten, um alle Einstellungen zu verwerfen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Kodieren</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Bye</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Kodieren</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Between the current file&apos;s number and the queue&apos;s length</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>Files in the queue</source>
        <translation>Dateien in der Warteschlange</translation>
    </message>
    <message>
        <source>Estimated time for</source>
        <extracomment>Followed by a menu: &quot;current&quot; (file) or &quot;batch&quot;</extracomment>
        <translation>Geschätzte Zeit für</translation>
    </message>
    <message>
        <source>Remaining time</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Vergangene Zeit</translation>
    </message>
    <message>
        <source>Batch done</source>
        <translation>Erledigter Anteil des Stapels</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Stapelfortschritt</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the selected files out of the queue</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove completed</source>
        <translation>Fertige entfernen</translation>
    </message>
    <message>
        <source>Ascending by File name</source>
        <translation>Aufsteigend nach Dateiname</translation>
    </message>
    <message>
        <source>Descending by File name</source>
        <translation>Absteigend nach Dateiname</translation>
    </message>
    <message>
        <source>Ascending by Full path</source>
        <translation>Aufsteigend nach vollem Pfad</translation>
    </message>
    <message>
        <source>Descending by Full path</source>
        <translation>Absteigend nach vollem Pfad</translation>
    </message>
    <message>
        <source>Ascending by Req. space</source>
        <translation>Aufsteigend nach benötigtem Platz</translation>
    </message>
    <message>
        <source>Descending by Req. space</source>
        <translation>Absteigend nach benötigtem Platz</translation>
    </message>
    <message>
        <source>File %1 is already compressed.<byte value="xd"/>Overwrite?</source>
        <extracomment>%1 is the source file&apos;s name; <byte value="xd"/> is a line break</extracomment>
        <translation>Die Datei %1 ist bereits kodiert.<byte value="xd"/>Überschreiben?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Probably there are not enough free space for encoding file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation>Möglicherweise ist nicht genug freier Speicherplatz vorhanden, um diese Datei zu kodieren:<byte value="xd"/>%1<byte value="xd"/>Diese Datei überspringen?</translation>
    </message>
    <message>
        <source>Probably there are not enough free space in target folder for file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation>Möglicherweise ist im Zielordner nicht genug freier Speicherplatz für diese Datei:<byte value="xd"/>%1<byte value="xd"/>Diese Datei überspringen?</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>Nichts zu tun!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>BladeEnc not found. Check his path!</source>
        <translation>BladeEnc wurde nicht gefunden. Bitte prüfen Sie seinen Pfad!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Input file not found.<byte value="xd"/><byte value="xd"/>Handle for this situation<byte value="xd"/>is still not completed.<byte value="xd"/>Remove this file from queue.</source>
        <translation>Eingabedatei nicht gefunden.<byte value="xd"/><byte value="xd"/>Dieser Fall wird noch<byte value="xd"/>nicht behandelt.<byte value="xd"/>Entfernen Sie diese Datei aus der Warteschlange.</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Schwerer Fehler!</translation>
    </message>
    <message>
        <source>The MP3 of %1 would be written over the file itself:<byte value="xd"/>%2<byte value="xd"/>leads to it. The file is skipped.</source>
        <translation>Die MP3-Datei von %1 würde die Datei selbst überschreiben:<byte value="xd"/>%2<byte value="xd"/>führt zu ihr. Die Datei wird übersprungen.</translation>
    </message>
    <message>
        <source>The MP3 of %1 cannot be written:<byte value="xd"/>%2<byte value="xd"/>is not a regular file. The file is skipped.</source>
        <translation>Die MP3-Datei von %1 kann nicht geschrieben werden:<byte value="xd"/>%2<byte value="xd"/>ist keine reguläre Datei. Die Datei wird übersprungen.</translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation>BladeEnc bricht ab!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>How many files are encoded at the same time; Automatic: one for each processor</source>
        <translation>Wie viele Dateien gleichzeitig kodiert werden; Automatisch: eine je Prozessor</translation>
    </message>
    <message>
        <source>%1 (%2 found)</source>
        <extracomment>While folders are searched: %1 is the folder, %2 how many files were found so far</extracomment>
        <translation>%1 (%2 gefunden)</translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation>Der unfertige Auftrag konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saving list...</source>
        <translation>Liste wird gespeichert...</translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1.<byte value="xd"/>%2</source>
        <translation>Der unfertige Auftrag konnte nicht in %1 gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Loading list...</source>
        <translation>Liste wird geladen...</translation>
    </message>
    <message>
        <source>Task is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation>Die Aufgabe ist nicht abgeschlossen.<byte value="xd"/>Möchten Sie die Änderungen wirklich verwerfen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <extracomment>%1 is the elapsed time of the batch, as 00:12:34</extracomment>
        <translation>
            <numerusform>%n Datei in %1</numerusform>
            <numerusform>%n Dateien in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not moved into the target folder</source>
        <translation>
            <numerusform>%n Datei nicht in den Zielordner verschoben</numerusform>
            <numerusform>%n Dateien nicht in den Zielordner verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) not written</source>
        <translation>
            <numerusform>%n Tag nicht geschrieben</numerusform>
            <numerusform>%n Tags nicht geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>The file manager could not be started to show %1</source>
        <translation>Der Dateimanager konnte nicht gestartet werden, um %1 anzuzeigen</translation>
    </message>
    <message>
        <source>There were duplicates, they were not queued.</source>
        <translation>Es gab Duplikate, sie wurden nicht in die Warteschlange aufgenommen.</translation>
    </message>
    <message>
        <source>There were unsupported files, they were not included.</source>
        <translation>Es gab nicht unterstützte Dateien, sie wurden nicht aufgenommen.</translation>
    </message>
    <message>
        <source>There were unsupported files and duplicates, they were not included.</source>
        <translation>Es gab nicht unterstützte Dateien und Duplikate, sie wurden nicht aufgenommen.</translation>
    </message>
    <message>
        <source>Names that are not valid UTF-8 cannot be queued, such as %1.</source>
        <extracomment>%1 is one of the file names</extracomment>
        <translation>Namen, die kein gültiges UTF-8 sind, können nicht in die Warteschlange aufgenommen werden, etwa %1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After a list of files that were not queued; %1 is how many more there were</extracomment>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Applicable audio</source>
        <translation>Unterstützte Audiodateien</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Said while the button is held long enough: let go of it now</extracomment>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Wait %1.%2 seconds</source>
        <extracomment>A countdown in tenths: %1 seconds and %2 tenths</extracomment>
        <translation>Noch %1,%2 Sekunden</translation>
    </message>
    <message>
        <source>Hold “Restore defaults” down for three seconds to forget every setting</source>
        <translation>Halten Sie „Standardwerte wiederherstellen“ drei Sekunden lang gedrückt, um alle Einstellungen zu verwerfen</translation>
    </message>
    <message>
        <source>Some settings could not be read and have their defaults; the old file is kept as Wendrow.conf.bad</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und haben ihre Standardwerte; die alte Datei wird als Wendrow.conf.bad aufbewahrt</translation>
    </message>
    <message>
        <source>The settings file is not a regular file: settings are neither read nor saved</source>
        <translation>Die Einstellungsdatei ist keine reguläre Datei: Einstellungen werden weder gelesen noch gespeichert</translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <extracomment>%1 is why, as the system says it</extracomment>
        <translation>Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>%1<byte value="xd"/>Try again?</source>
        <extracomment>%1 is why, as the system says it; <byte value="xd"/> is a line break</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden.<byte value="xd"/>%1<byte value="xd"/>Erneut versuchen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BladeEnc-compatible encoder</source>
        <translation>&quot;%1&quot; ist kein BladeEnc-kompatibler Encoder</translation>
    </message>
    <message>
        <source>There is no encoder program at &quot;%1&quot;</source>
        <translation>Unter &quot;%1&quot; gibt es kein Encoder-Programm</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that chooses the encoder program</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>BladeEnc executable</source>
        <translation>BladeEnc-Programmdatei</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.<byte value="xd"/>Make it?</source>
        <translation>Der Ordner &quot;%1&quot; existiert nicht.<byte value="xd"/>Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>When a file fails</source>
        <translation>Wenn eine Datei fehlschlägt</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Stapel anhalten</translation>
    </message>
    <message>
        <source>The failure is shown in a message, and the next Encode starts with the failed file</source>
        <translation>Der Fehler wird in einer Meldung angezeigt, und das nächste Kodieren beginnt mit der fehlgeschlagenen Datei</translation>
    </message>
    <message>
        <source>Go on with the next file</source>
        <translation>Mit der nächsten Datei weitermachen</translation>
    </message>
    <message>
        <source>The failure is shown on the file&apos;s row; the next Encode tries the file again</source>
        <translation>Der Fehler wird in der Zeile der Datei angezeigt; das nächste Kodieren versucht die Datei erneut</translation>
    </message>
    <message numerus="yes">
        <source>The computer powers off in %n second(s).</source>
        <translation>
            <numerusform>Der Rechner wird in %n Sekunde heruntergefahren.</numerusform>
            <numerusform>Der Rechner wird in %n Sekunden heruntergefahren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powers off after the batch</source>
        <translation>Herunterfahren nach dem Stapel</translation>
    </message>
    <message>
        <source>&quot;Shutdown after done&quot; is on</source>
        <translation>„Nach Abschluss herunterfahren“ ist eingeschaltet</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>Wird heruntergefahren</translation>
    </message>
    <message>
        <source>Switch to Wendrow to cancel.</source>
        <translation>Wechseln Sie zu Wendrow, um abzubrechen.</translation>
    </message>
    <message>
        <source>The computer could not be shut down.<byte value="xd"/>%1</source>
        <translation>Der Rechner konnte nicht heruntergefahren werden.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Power off cancelled</source>
        <translation>Herunterfahren abgebrochen</translation>
    </message>
    <message>
        <source>2.4 (UTF-8)</source>
        <translation>2.4 (UTF-8)</translation>
    </message>
    <message>
        <source>2.3 (UTF-16, for old hardware players)</source>
        <translation>2.3 (UTF-16, für ältere Abspielgeräte)</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No ID3v2 tag</extracomment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>None: the ID3v1 block alone</source>
        <translation>Keines: nur der ID3v1-Block</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>The tag written in front of the MP3, beside its ID3v1 block</source>
        <translation>Das Tag, das vor die MP3-Daten geschrieben wird, neben ihrem ID3v1-Block</translation>
    </message>
    <message>
        <source>Turn off cover art</source>
        <translation>Titelbilder ausschalten</translation>
    </message>
    <message>
        <source>Otherwise the source&apos;s picture, or cover.jpg, folder.jpg or front.jpg beside it, goes in as the front cover (up to 1 MiB)</source>
        <translation>Andernfalls wird das Bild der Quelldatei oder cover.jpg, folder.jpg oder front.jpg daneben als Titelbild übernommen (bis 1 MiB)</translation>
    </message>
    <message>
        <source>&amp;ID3v2 version</source>
        <translation>&amp;ID3v2-Version</translation>
    </message>
    <message>
        <source>Encoding is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation>Das Kodieren ist nicht abgeschlossen.<byte value="xd"/>Möchten Sie die Änderungen wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Add files to the queue (Ctrl+O)</source>
        <translation>Dateien zur Warteschlange hinzufügen (Strg+O)</translation>
    </message>
    <message>
        <source>Encode the queued files (Ctrl+E, F5)</source>
        <translation>Die Dateien der Warteschlange kodieren (Strg+E, F5)</translation>
    </message>
    <message>
        <source>Pause the encoder, or let it go on</source>
        <translation>Den Encoder pausieren oder weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Close Wendrow (Ctrl+Q)</source>
        <translation>Wendrow schließen (Strg+Q)</translation>
    </message>
    <message>
        <source>Double-click or press F9 for the compact view, and again for the full one</source>
        <translation>Doppelklicken oder F9 drücken für die kompakte Ansicht, erneut für die vollständige</translation>
    </message>
    <message>
        <source>The unfinished job could not be read from %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation>Der unfertige Auftrag konnte nicht aus %1 gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
</TS>
