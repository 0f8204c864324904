<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Attributes</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of channels other than one or two, as &quot;6 ch&quot;</extracomment>
        <translation>%1&#xa0;canaux</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Various</source>
        <extracomment>Selected files that differ in their bit rate or priority</extracomment>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Attributes : %1</source>
        <extracomment>%1 is the flag letters of the selected files, as &quot;m__p_oc&quot;, or &quot;various&quot;</extracomment>
        <translation>Attributs&#xa0;: %1</translation>
    </message>
    <message>
        <source>various</source>
        <translation>divers</translation>
    </message>
    <message>
        <source>current</source>
        <extracomment>After &quot;Estimated time for&quot;: the file being encoded</extracomment>
        <translation>ce fichier</translation>
    </message>
    <message>
        <source>batch</source>
        <extracomment>After &quot;Estimated time for&quot;: the whole batch</extracomment>
        <translation>le lot</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>&amp;Mono output</source>
        <translation>Sortie &amp;mono</translation>
    </message>
    <message>
        <source>&amp;Delete source</source>
        <translation>&amp;Supprimer la source</translation>
    </message>
    <message>
        <source>Check&amp;sums</source>
        <translation>Sommes de con&amp;trôle</translation>
    </message>
    <message>
        <source>&amp;Private</source>
        <translation>&amp;Privé</translation>
    </message>
    <message>
        <source>Copy&amp;right</source>
        <translation>Droit d’&amp;auteur</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
</context>
<context>
    <name>BatchEngine</name>
    <message>
        <source>Another file of the batch writes the same MP3</source>
        <translation>Un autre fichier du lot écrit le même MP3</translation>
    </message>
    <message>
        <source>the move did not run</source>
        <translation>le déplacement n’a pas eu lieu</translation>
    </message>
    <message>
        <source>Not moved to %1: %2</source>
        <extracomment>%1 is the target path, %2 why the move failed</extracomment>
        <translation>Non déplacé vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The MP3 is at %1</source>
        <translation>Le MP3 se trouve ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>The MP3 beside the source could not be removed: %1</source>
        <translation>Le MP3 à côté de la source n’a pas pu être supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The source was kept.</source>
        <translation>La source a été conservée.</translation>
    </message>
    <message>
        <source>The source was not deleted.</source>
        <translation>La source n’a pas été supprimée.</translation>
    </message>
    <message>
        <source>The source was not deleted: %1</source>
        <translation>La source n’a pas été supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation>Code de sortie %1</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <source>No files encoded</source>
        <translation>Aucun fichier encodé</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) encoded</source>
        <translation>
            <numerusform>%n fichier encodé</numerusform>
            <numerusform>%n fichiers encodés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation>%1 ignoré(s)</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 en échec</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 is what the batch did, as &quot;3 files encoded, 1 failed&quot;; %2 its time, as 00:01:02</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Halted: %1</source>
        <translation>Interrompu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Tag not written: </source>
        <extracomment>The start of a line that says why; the reason follows</extracomment>
        <translation>Étiquette non écrite&#xa0;: </translation>
    </message>
    <message>
        <source>Tag not removed: </source>
        <translation>Étiquette non retirée&#xa0;: </translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation>BladeEnc s’arrête&#xa0;!</translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation>Terminé par le signal %1</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>MP3 files already there</source>
        <translation>Fichiers MP3 déjà présents</translation>
    </message>
    <message numerus="yes">
        <source>%n MP3 file(s) of this batch are there already.</source>
        <translation>
            <numerusform>%n fichier MP3 de ce lot existe déjà.</numerusform>
            <numerusform>%n fichiers MP3 de ce lot existent déjà.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) would write the same MP3 as another file.</source>
        <translation>
            <numerusform>%n fichier écrirait le même MP3 qu’un autre fichier.</numerusform>
            <numerusform>%n fichiers écriraient le même MP3 qu’un autre fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (same MP3)</source>
        <extracomment>A path in the list of files in question; %1 is the path</extracomment>
        <translation>%1 (même MP3)</translation>
    </message>
    <message>
        <source>MP3 files in question</source>
        <translation>Fichiers MP3 concernés</translation>
    </message>
    <message>
        <source>See all %1</source>
        <extracomment>Shows the whole list; %1 is how many paths it holds</extracomment>
        <translation>Voir les %1</translation>
    </message>
    <message>
        <source>Files that write the same MP3</source>
        <translation>Fichiers qui écrivent le même MP3</translation>
    </message>
    <message>
        <source>Give each a name of its own, such as &quot;01 (2).mp3&quot;</source>
        <translation>Donner à chacun son propre nom, par exemple «&#xa0;01 (2).mp3&#xa0;»</translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation>Les ignorer</translation>
    </message>
    <message>
        <source>Only in a target folder</source>
        <translation>Seulement avec un dossier de destination</translation>
    </message>
    <message>
        <source>Replace all</source>
        <extracomment>A button: encode the files of the batch</extracomment>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Ask for each</source>
        <translation>Demander pour chacun</translation>
    </message>
</context>
<context>
    <name>Cover</name>
    <message>
        <source>%1 MiB</source>
        <extracomment>A picture&apos;s size in mebibytes; %1 is the figure, as 1.5</extracomment>
        <translation>%1&#xa0;Mio</translation>
    </message>
    <message>
        <source>the source&apos;s own picture</source>
        <translation>l’image de la source elle-même</translation>
    </message>
    <message>
        <source>Cover left out: %1 is %2, more than 1 MiB</source>
        <extracomment>%1 is the picture&apos;s file, or &quot;the source&apos;s own picture&quot;; %2 its size</extracomment>
        <translation>Pochette omise&#xa0;: %1 fait %2, plus de 1&#xa0;Mio</translation>
    </message>
    <message>
        <source>Cover left out: %1 is not a JPEG or PNG picture</source>
        <translation>Pochette omise&#xa0;: %1 n’est pas une image JPEG ou PNG</translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>wendrow: another copy is running but does not answer; the paths were not handed over
</source>
        <translation>wendrow: une autre instance est lancée mais ne répond pas&#xa0;; les chemins ne lui ont pas été transmis
</translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--%2&apos;
Valid arguments are: %3</source>
        <extracomment>As GNU programs say it; %1 is the value, %2 the option, %3 the values it takes</extracomment>
        <translation>argument &apos;%1&apos; incorrect pour &apos;--%2&apos;
Les arguments valables sont&#xa0;: %3</translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--output&apos;: a folder is needed</source>
        <translation>argument &apos;&apos; incorrect pour &apos;--output&apos;&#xa0;: un dossier est nécessaire</translation>
    </message>
    <message>
        <source>auto, or a number from 1 to 1024</source>
        <translation>auto, ou un nombre de 1 à 1024</translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--encoder&apos;: a program is needed</source>
        <translation>argument &apos;&apos; incorrect pour &apos;--encoder&apos;&#xa0;: un programme est nécessaire</translation>
    </message>
    <message>
        <source>K/N with 0 &lt;= K &lt; N, such as 0/4</source>
        <translation>K/N avec 0 &lt;= K &lt; N, par exemple 0/4</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <translation>l’option &apos;--%1&apos; est ambiguë&#xa0;; possibilités&#xa0;: %2</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>l’option &apos;--%1&apos; n’accepte pas d’argument</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>l’option &apos;--%1&apos; nécessite un argument</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option non valable -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>l’option nécessite un argument -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no paths given, and no --files-from</source>
        <translation>aucun chemin donné, et pas de --files-from</translation>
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
        <translation>Utilisation&#xa0;: wendrow --encode [OPTION]... [--] PATH...
Encoder en MP3 des fichiers WAV, AIFF, FLAC, Ogg Vorbis et Opus, sans fenêtre.
Les dossiers sont parcourus avec leurs sous-dossiers&#xa0;; un PATH contenant * ou ?
qui ne nomme aucun fichier désigne sa première correspondance. Les paramètres
enregistrés de la fenêtre donnent chaque valeur par défaut qu’une option laisse
ouverte&#xa0;; ils sont seulement lus, jamais écrits.

Entrée&#xa0;:
      --files-from=FILE     lire d’autres chemins dans FILE, un par ligne
                            («&#xa0;-&#xa0;»&#xa0;: entrée standard)&#xa0;; chaque ligne est un
                            chemin tel quel, jamais une option ni un motif
  -0, --null                les chemins de FILE finissent par NUL et non par un
                            saut de ligne, comme les écrit find -print0

Encodage&#xa0;:
  -o, --output=DIR          déplacer chaque MP3 terminé dans DIR
  -b, --bitrate=K           débit binaire en kbit/s&#xa0;: 32, 40, 48, 56, 64, 80,
                            96, 112, 128, 160, 192, 224, 256 ou 320
      --mono, --no-mono     produire des MP3 mono, ou non
      --crc, --no-crc       écrire des sommes de contrôle CRC, ou non
      --priority=NAME       la priorité de l’encodeur&#xa0;: Idle, Lowest, Lower,
                            Normal, Higher ou Highest
  -j, --files-at-once=N     encoder N fichiers à la fois&#xa0;; auto&#xa0;: un par
                            processeur
      --encoder=PATH        le programme d’encodage (par défaut&#xa0;: bladeenc)
      --delete-source, --no-delete-source
                            supprimer chaque source dès que son MP3 est
                            complet, ou non

Questions&#xa0;:
      --overwrite=WHEN      un MP3 existe déjà&#xa0;: ask (demander), yes (encoder
                            par-dessus) ou no (le garder)&#xa0;; par défaut&#xa0;: ask
                            dans un terminal, sinon no
      --low-space=WHEN      un disque semble trop plein&#xa0;: ask (demander), skip
                            (ignorer) ou encode (encoder)&#xa0;; par défaut&#xa0;: ask
                            dans un terminal, sinon skip

Plusieurs machines&#xa0;:
      --shard=K/N           ne prendre que la part K sur N (0 &lt;= K &lt; N)&#xa0;: les
                            fichiers dont le chemin du MP3 de destination a
                            pour empreinte (FNV-1a 64 de ses octets) K modulo N

  -h, --help                afficher cette aide et quitter
      --version             afficher les informations de version et quitter

Chaque fichier donne une ligne sur la sortie standard quand il se termine&#xa0;:
encoded (encodé), kept (conservé), skipped (ignoré), failed (en échec) ou
refused (refusé), avec la raison&#xa0;; une ligne de résumé (summary) suit à la
fin. Dans un terminal, une ligne de progression est redessinée
chaque seconde.

Code de sortie&#xa0;: 0 si chaque fichier a été encodé&#xa0;; 1 si l’un d’eux a été
refusé, conservé, ignoré ou en échec&#xa0;; 2 pour une erreur d’utilisation ou une
exécution qui ne peut pas démarrer&#xa0;; 128+N après le signal N (SIGINT et SIGTERM
arrêtent les encodeurs et suppriment leurs MP3 partiels).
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
        <translation>%1&#xa0;% %2/%3 fichiers, %4 écoulé, %5 restant, %6</translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>&apos;ask&apos; cannot read answers from standard input: it holds the list of paths</source>
        <translation>&apos;ask&apos; ne peut pas lire les réponses sur l’entrée standard&#xa0;: elle contient la liste des chemins</translation>
    </message>
    <message>
        <source>&apos;ask&apos; needs a terminal on standard input and error</source>
        <translation>&apos;ask&apos; nécessite un terminal sur l’entrée standard et la sortie d’erreur</translation>
    </message>
    <message>
        <source>encoder not found: %1</source>
        <translation>encodeur introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>the target folder is not a folder: %1</source>
        <translation>le dossier de destination n’est pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the list&apos;s file, %2 why</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its MP3 is there already</source>
        <translation>son MP3 existe déjà</translation>
    </message>
    <message>
        <source>stopped by signal %1</source>
        <translation>arrêté par le signal %1</translation>
    </message>
    <message>
        <source>the MP3 of %1 is there already; encode over it?</source>
        <translation>le MP3 de %1 existe déjà&#xa0;; encoder par-dessus&#xa0;?</translation>
    </message>
    <message>
        <source>beside the source</source>
        <translation>à côté de la source</translation>
    </message>
    <message>
        <source>in the target folder</source>
        <translation>dans le dossier de destination</translation>
    </message>
    <message>
        <source>there may not be enough free space %1 for the MP3 of %2; skip it?</source>
        <extracomment>%1 is &quot;beside the source&quot; or &quot;in the target folder&quot;, %2 the source</extracomment>
        <translation>l’espace libre %1 ne suffit peut-être pas pour le MP3 de %2&#xa0;; l’ignorer&#xa0;?</translation>
    </message>
    <message>
        <source>not enough free space %1</source>
        <translation>espace libre insuffisant %1</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>la source a disparu</translation>
    </message>
    <message>
        <source>the encoder could not be started</source>
        <translation>l’encodeur n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>its MP3 path leads to the source itself: %1</source>
        <translation>le chemin de son MP3 mène à la source elle-même&#xa0;: %1</translation>
    </message>
    <message>
        <source>its MP3 path is not a regular file: %1</source>
        <translation>le chemin de son MP3 n’est pas un fichier ordinaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>the encoder failed</source>
        <translation>l’encodeur a échoué</translation>
    </message>
    <message>
        <source>[y/n]</source>
        <extracomment>The answers a terminal question takes, yes first: &quot;[&quot; yes &quot;/&quot; no &quot;]&quot;, each what the user types; y and n are understood in every language too</extracomment>
        <translation>[o/n]</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>impossible d’écrire le rapport&#xa0;: %1</translation>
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
        <translation>Utilisation&#xa0;: wendrow [OPTION]... [--] [PATH]...
Mettre dans la file d’attente des fichiers WAV, AIFF, FLAC, Ogg Vorbis et Opus, et les dossiers qui les contiennent, pour les encoder en MP3.
Si Wendrow est déjà lancé, les chemins rejoignent sa file d’attente et cette instance se termine.

      --encode   encoder sans fenêtre&#xa0;: voir «&#xa0;wendrow --encode --help&#xa0;»
  -h, --help     afficher cette aide et quitter
      --version  afficher les informations de version et quitter
</translation>
    </message>
    <message>
        <source>wendrow: unrecognized option &apos;%1&apos;
Try &apos;wendrow --help&apos; for more information.
</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>wendrow: option non reconnue &apos;%1&apos;
Saisissez «&#xa0;wendrow --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>wendrow: %1
Try &apos;wendrow --encode --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the options</extracomment>
        <translation>wendrow: %1
Saisissez «&#xa0;wendrow --encode --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>wendrow: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <translation>wendrow: impossible d’ouvrir une fenêtre&#xa0;: aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)
</translation>
    </message>
</context>
<context>
    <name>Mp3Move</name>
    <message>
        <source>it was moved or replaced while encoding</source>
        <translation>il a été déplacé ou remplacé pendant l’encodage</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>The system message bus cannot be reached, so the computer cannot be powered off.</source>
        <translation>Le bus de messages du système est injoignable, l’ordinateur ne peut donc pas être éteint.</translation>
    </message>
    <message>
        <source>The login manager could not be asked to power off: %1</source>
        <extracomment>%1 is the error the message bus gives</extracomment>
        <translation>Impossible de demander l’extinction au gestionnaire de sessions&#xa0;: %1</translation>
    </message>
    <message>
        <source>This user is not allowed to power off the computer.</source>
        <translation>Cet utilisateur n’est pas autorisé à éteindre l’ordinateur.</translation>
    </message>
    <message>
        <source>Powering off is not available on this system.</source>
        <translation>L’extinction n’est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>The login manager gave an unexpected answer: &quot;%1&quot;.</source>
        <translation>Le gestionnaire de sessions a donné une réponse inattendue&#xa0;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The login manager refused to power off: %1</source>
        <translation>Le gestionnaire de sessions a refusé l’extinction&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>not a supported format</source>
        <translation>format non pris en charge</translation>
    </message>
    <message>
        <source>a sample rate that cannot be encoded</source>
        <translation>fréquence d’échantillonnage impossible à encoder</translation>
    </message>
    <message>
        <source>named like its MP3, which would be written over it</source>
        <translation>porte le nom de son MP3, qui l’écraserait</translation>
    </message>
    <message>
        <source>already queued</source>
        <translation>déjà dans la file d’attente</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>son nom n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>pas un fichier local</translation>
    </message>
    <message>
        <source>no audio files in it</source>
        <translation>ne contient aucun fichier audio</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>The encoder could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>L’encodeur n’a pas pu être démarré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>ID3 tag</source>
        <translation>Étiquette ID3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>RowStatus</name>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Completed above</source>
        <translation>Déjà terminé</translation>
    </message>
    <message>
        <source>Not moved</source>
        <translation>Non déplacé</translation>
    </message>
    <message>
        <source>, tag not written</source>
        <translation>, étiquette non écrite</translation>
    </message>
    <message>
        <source>, tag not removed</source>
        <translation>, étiquette non retirée</translation>
    </message>
    <message>
        <source>%1% completed</source>
        <extracomment>A running file&apos;s progress; %1 is the percentage</extracomment>
        <translation>%1&#xa0;% effectués</translation>
    </message>
    <message>
        <source>Completed in %1</source>
        <extracomment>%1 is the time the file took, as 00:01:02</extracomment>
        <translation>Terminé en %1</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>opened to be read only</source>
        <translation>ouvert en lecture seule</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1: %2</source>
        <extracomment>%1 is the name the damaged file was to be kept under, %2 why</extracomment>
        <translation>le fichier endommagé n’a pas pu être conservé sous %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>on disk %1</source>
        <extracomment>An entry of the drives menu; %1 is where the file system is mounted, as /home</extracomment>
        <translation>sur le disque %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1 free</source>
        <extracomment>Free space on a drive; %1 is the size, as 3.4 GB</extracomment>
        <translation>%1 libres</translation>
    </message>
</context>
<context>
    <name>TIDForm</name>
    <message>
        <source>The ID3v1 block keeps the first %1 characters: %2</source>
        <extracomment>%1 is how many characters the block holds, %2 what it keeps of the text</extracomment>
        <translation>Le bloc ID3v1 ne garde que les %1 premiers caractères&#xa0;: %2</translation>
    </message>
    <message>
        <source>ID3 Tag</source>
        <translation>Étiquette ID3</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <extracomment>The name a screen reader gives a lock button; %1 is the field, as Title</extracomment>
        <translation>Verrouiller le champ %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Keep the title when moving to another file</source>
        <translation>Garder le titre en passant à un autre fichier</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Keep the artist when moving to another file</source>
        <translation>Garder l’artiste en passant à un autre fichier</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Keep the album when moving to another file</source>
        <translation>Garder l’album en passant à un autre fichier</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Keep the year when moving to another file</source>
        <translation>Garder l’année en passant à un autre fichier</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Keep the genre when moving to another file</source>
        <translation>Garder le genre en passant à un autre fichier</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Keep the comment when moving to another file</source>
        <translation>Garder le commentaire en passant à un autre fichier</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the ID3 tag off the file</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Attribuer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Drop audio files or folders here, or press Add</source>
        <translation>Déposez ici des fichiers audio ou des dossiers, ou cliquez sur Ajouter</translation>
    </message>
    <message>
        <source>Queue</source>
        <extracomment>The list of files to encode (a noun)</extracomment>
        <translation>File d’attente</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Sample size</source>
        <translation>Taille d’échantillon</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Source size</source>
        <translation>Taille de la source</translation>
    </message>
    <message>
        <source>MP3 size</source>
        <translation>Taille du MP3</translation>
    </message>
    <message>
        <source>ID3</source>
        <translation>ID3</translation>
    </message>
    <message>
        <source>Bit rate of the selected files</source>
        <translation>Débit binaire des fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Encoder priority of the selected files</source>
        <translation>Priorité de l’encodeur pour les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Attributes of the selected files</source>
        <translation>Attributs des fichiers sélectionnés</translation>
    </message>
    <message>
        <source>ID3 tag of the selected file</source>
        <translation>Étiquette ID3 du fichier sélectionné</translation>
    </message>
    <message>
        <source>Required and free</source>
        <translation>Requis et libre</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>The disk space the batch needs</extracomment>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>The free disk space</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Encoder path</source>
        <translation>Chemin de l’encodeur</translation>
    </message>
    <message>
        <source>Encoder version</source>
        <translation>Version de l’encodeur</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Choose the encoder program</source>
        <translation>Choisir le programme d’encodage</translation>
    </message>
    <message>
        <source>E&amp;ncoder</source>
        <translation>E&amp;ncodeur</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>À côté de chaque source</translation>
    </message>
    <message>
        <source>Choose the target folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the target folder field</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Leave each MP3 beside its source</source>
        <translation>Laisser chaque MP3 à côté de sa source</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>&amp;Dossier de destination</translation>
    </message>
    <message>
        <source>Default file attributes</source>
        <translation>Attributs par défaut des fichiers</translation>
    </message>
    <message>
        <source>Bit &amp;rate</source>
        <translation>Débit &amp;binaire</translation>
    </message>
    <message>
        <source>Pri&amp;ority</source>
        <translation>Pri&amp;orité</translation>
    </message>
    <message>
        <source>&amp;Files at once</source>
        <translation>&amp;Fichiers simultanés</translation>
    </message>
    <message>
        <source>Produce mono</source>
        <translation>Sortie mono</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Supprimer la source</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Sommes de contrôle</translation>
    </message>
    <message>
        <source>Private bit</source>
        <translation>Bit privé</translation>
    </message>
    <message>
        <source>Copyright bit</source>
        <translation>Bit de droit d’auteur</translation>
    </message>
    <message>
        <source>Original bit</source>
        <translation>Bit d’original</translation>
    </message>
    <message>
        <source>Copy bit</source>
        <translation>Bit de copie</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Turn off overwrite check</source>
        <translation>Écraser sans demander</translation>
    </message>
    <message>
        <source>Turn off space check</source>
        <translation>Ne pas vérifier l’espace libre</translation>
    </message>
    <message>
        <source>Close after done</source>
        <translation>Fermer à la fin</translation>
    </message>
    <message>
        <source>Shutdown after done</source>
        <translation>Éteindre à la fin</translation>
    </message>
    <message>
        <source>Save unfinished job</source>
        <translation>Enregistrer la tâche inachevée</translation>
    </message>
    <message>
        <source>File manager menu</source>
        <translation>Menu du gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>Garder l’arborescence des dossiers</translation>
    </message>
    <message>
        <source>Skip files already encoded</source>
        <translation>Ignorer les fichiers déjà encodés</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Hold for three seconds to forget every setting</source>
        <translation>Maintenir enfoncé trois secondes pour oublier tous les paramètres</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Bye</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Between the current file&apos;s number and the queue&apos;s length</extracomment>
        <translation>sur</translation>
    </message>
    <message>
        <source>Files in the queue</source>
        <translation>Fichiers dans la file d’attente</translation>
    </message>
    <message>
        <source>Estimated time for</source>
        <extracomment>Followed by a menu: &quot;current&quot; (file) or &quot;batch&quot;</extracomment>
        <translation>Temps estimé pour</translation>
    </message>
    <message>
        <source>Remaining time</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Batch done</source>
        <translation>Part du lot terminée</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progression du lot</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the selected files out of the queue</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove completed</source>
        <translation>Retirer les terminés</translation>
    </message>
    <message>
        <source>Ascending by File name</source>
        <translation>Croissant par nom de fichier</translation>
    </message>
    <message>
        <source>Descending by File name</source>
        <translation>Décroissant par nom de fichier</translation>
    </message>
    <message>
        <source>Ascending by Full path</source>
        <translation>Croissant par chemin complet</translation>
    </message>
    <message>
        <source>Descending by Full path</source>
        <translation>Décroissant par chemin complet</translation>
    </message>
    <message>
        <source>Ascending by Req. space</source>
        <translation>Croissant par espace requis</translation>
    </message>
    <message>
        <source>Descending by Req. space</source>
        <translation>Décroissant par espace requis</translation>
    </message>
    <message>
        <source>File %1 is already compressed.<byte value="xd"/>Overwrite?</source>
        <extracomment>%1 is the source file&apos;s name; <byte value="xd"/> is a line break</extracomment>
        <translation>Le fichier %1 est déjà compressé.<byte value="xd"/>L’écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>Probably there are not enough free space for encoding file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation>L’espace libre ne suffit probablement pas pour encoder le fichier<byte value="xd"/>%1<byte value="xd"/>Ignorer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Probably there are not enough free space in target folder for file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation>L’espace libre du dossier de destination ne suffit probablement pas pour le fichier<byte value="xd"/>%1<byte value="xd"/>Ignorer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>Rien à faire&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>BladeEnc not found. Check his path!</source>
        <translation>BladeEnc introuvable. Vérifiez son chemin&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Input file not found.<byte value="xd"/><byte value="xd"/>Handle for this situation<byte value="xd"/>is still not completed.<byte value="xd"/>Remove this file from queue.</source>
        <translation>Fichier source introuvable.<byte value="xd"/><byte value="xd"/>Le traitement de cette situation<byte value="xd"/>n’est pas encore achevé.<byte value="xd"/>Retirez ce fichier de la file d’attente.</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Erreur fatale&#xa0;!</translation>
    </message>
    <message>
        <source>The MP3 of %1 would be written over the file itself:<byte value="xd"/>%2<byte value="xd"/>leads to it. The file is skipped.</source>
        <translation>Le MP3 de %1 écraserait le fichier lui-même&#xa0;:<byte value="xd"/>%2<byte value="xd"/>y mène. Le fichier est ignoré.</translation>
    </message>
    <message>
        <source>The MP3 of %1 cannot be written:<byte value="xd"/>%2<byte value="xd"/>is not a regular file. The file is skipped.</source>
        <translation>Le MP3 de %1 ne peut pas être écrit&#xa0;:<byte value="xd"/>%2<byte value="xd"/>n’est pas un fichier ordinaire. Le fichier est ignoré.</translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation>BladeEnc s’arrête&#xa0;!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>How many files are encoded at the same time; Automatic: one for each processor</source>
        <translation>Nombre de fichiers encodés en même temps&#xa0;; Automatique&#xa0;: un par processeur</translation>
    </message>
    <message>
        <source>%1 (%2 found)</source>
        <extracomment>While folders are searched: %1 is the folder, %2 how many files were found so far</extracomment>
        <translation>%1 (trouvés&#xa0;: %2)</translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation>La tâche inachevée n’a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saving list...</source>
        <translation>Enregistrement de la liste...</translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1.<byte value="xd"/>%2</source>
        <translation>La tâche inachevée n’a pas pu être enregistrée dans %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Loading list...</source>
        <translation>Chargement de la liste...</translation>
    </message>
    <message>
        <source>Task is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation>La tâche n’est pas terminée.<byte value="xd"/>Voulez-vous vraiment perdre les modifications&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <extracomment>%1 is the elapsed time of the batch, as 00:12:34</extracomment>
        <translation>
            <numerusform>%n fichier en %1</numerusform>
            <numerusform>%n fichiers en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not moved into the target folder</source>
        <translation>
            <numerusform>%n fichier non déplacé dans le dossier de destination</numerusform>
            <numerusform>%n fichiers non déplacés dans le dossier de destination</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) not written</source>
        <translation>
            <numerusform>%n étiquette non écrite</numerusform>
            <numerusform>%n étiquettes non écrites</numerusform>
        </translation>
    </message>
    <message>
        <source>The file manager could not be started to show %1</source>
        <translation>Le gestionnaire de fichiers n’a pas pu être lancé pour afficher %1</translation>
    </message>
    <message>
        <source>There were duplicates, they were not queued.</source>
        <translation>Des doublons n’ont pas été mis dans la file d’attente.</translation>
    </message>
    <message>
        <source>There were unsupported files, they were not included.</source>
        <translation>Des fichiers non pris en charge n’ont pas été ajoutés.</translation>
    </message>
    <message>
        <source>There were unsupported files and duplicates, they were not included.</source>
        <translation>Des fichiers non pris en charge et des doublons n’ont pas été ajoutés.</translation>
    </message>
    <message>
        <source>Names that are not valid UTF-8 cannot be queued, such as %1.</source>
        <extracomment>%1 is one of the file names</extracomment>
        <translation>Les noms qui ne sont pas en UTF-8 valide ne peuvent pas être mis dans la file d’attente, comme %1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After a list of files that were not queued; %1 is how many more there were</extracomment>
        <translation>... et %1 autres</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Applicable audio</source>
        <translation>Fichiers audio pris en charge</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Said while the button is held long enough: let go of it now</extracomment>
        <translation>Relâchez</translation>
    </message>
    <message>
        <source>Wait %1.%2 seconds</source>
        <extracomment>A countdown in tenths: %1 seconds and %2 tenths</extracomment>
        <translation>Attendez %1,%2&#xa0;s</translation>
    </message>
    <message>
        <source>Hold “Restore defaults” down for three seconds to forget every setting</source>
        <translation>Maintenez «&#xa0;Rétablir les valeurs par défaut&#xa0;» enfoncé trois secondes pour oublier tous les paramètres</translation>
    </message>
    <message>
        <source>Some settings could not be read and have their defaults; the old file is kept as Wendrow.conf.bad</source>
        <translation>Certains paramètres n’ont pas pu être lus et ont repris leur valeur par défaut&#xa0;; l’ancien fichier est conservé sous Wendrow.conf.bad</translation>
    </message>
    <message>
        <source>The settings file is not a regular file: settings are neither read nor saved</source>
        <translation>Le fichier des paramètres n’est pas un fichier ordinaire&#xa0;: les paramètres ne sont ni lus ni enregistrés</translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <extracomment>%1 is why, as the system says it</extracomment>
        <translation>Les paramètres n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>%1<byte value="xd"/>Try again?</source>
        <extracomment>%1 is why, as the system says it; <byte value="xd"/> is a line break</extracomment>
        <translation>Les paramètres n’ont pas pu être enregistrés.<byte value="xd"/>%1<byte value="xd"/>Réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BladeEnc-compatible encoder</source>
        <translation>&quot;%1&quot; n’est pas un encodeur compatible BladeEnc</translation>
    </message>
    <message>
        <source>There is no encoder program at &quot;%1&quot;</source>
        <translation>Il n’y a pas de programme d’encodage à &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that chooses the encoder program</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>BladeEnc executable</source>
        <translation>Exécutable BladeEnc</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.<byte value="xd"/>Make it?</source>
        <translation>Le dossier &quot;%1&quot; n’existe pas.<byte value="xd"/>Le créer&#xa0;?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Le dossier &quot;%1&quot; n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>When a file fails</source>
        <translation>Quand un fichier échoue</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Arrêter le lot</translation>
    </message>
    <message>
        <source>The failure is shown in a message, and the next Encode starts with the failed file</source>
        <translation>L’échec est signalé par un message, et le prochain «&#xa0;Encoder&#xa0;» reprend au fichier en échec</translation>
    </message>
    <message>
        <source>Go on with the next file</source>
        <translation>Continuer avec le fichier suivant</translation>
    </message>
    <message>
        <source>The failure is shown on the file&apos;s row; the next Encode tries the file again</source>
        <translation>L’échec est affiché sur la ligne du fichier&#xa0;; le prochain «&#xa0;Encoder&#xa0;» réessaie ce fichier</translation>
    </message>
    <message numerus="yes">
        <source>The computer powers off in %n second(s).</source>
        <translation>
            <numerusform>L’ordinateur s’éteint dans %n&#xa0;seconde.</numerusform>
            <numerusform>L’ordinateur s’éteint dans %n&#xa0;secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powers off after the batch</source>
        <translation>Extinction après le lot</translation>
    </message>
    <message>
        <source>&quot;Shutdown after done&quot; is on</source>
        <translation>«&#xa0;Éteindre à la fin&#xa0;» est activé</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>Extinction</translation>
    </message>
    <message>
        <source>Switch to Wendrow to cancel.</source>
        <translation>Passez à Wendrow pour annuler.</translation>
    </message>
    <message>
        <source>The computer could not be shut down.<byte value="xd"/>%1</source>
        <translation>L’ordinateur n’a pas pu être éteint.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Power off cancelled</source>
        <translation>Extinction annulée</translation>
    </message>
    <message>
        <source>2.4 (UTF-8)</source>
        <translation>2.4 (UTF-8)</translation>
    </message>
    <message>
        <source>2.3 (UTF-16, for old hardware players)</source>
        <translation>2.3 (UTF-16, pour les anciens baladeurs)</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No ID3v2 tag</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>None: the ID3v1 block alone</source>
        <translation>Aucune&#xa0;: le bloc ID3v1 seul</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>The tag written in front of the MP3, beside its ID3v1 block</source>
        <translation>L’étiquette écrite en tête du MP3, en plus de son bloc ID3v1</translation>
    </message>
    <message>
        <source>Turn off cover art</source>
        <translation>Ne pas ajouter de pochette</translation>
    </message>
    <message>
        <source>Otherwise the source&apos;s picture, or cover.jpg, folder.jpg or front.jpg beside it, goes in as the front cover (up to 1 MiB)</source>
        <translation>Sinon, l’image de la source, ou cover.jpg, folder.jpg ou front.jpg à côté d’elle, devient la pochette avant (jusqu’à 1&#xa0;Mio)</translation>
    </message>
    <message>
        <source>&amp;ID3v2 version</source>
        <translation>Version &amp;ID3v2</translation>
    </message>
    <message>
        <source>Encoding is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation>L’encodage n’est pas terminé.<byte value="xd"/>Voulez-vous vraiment perdre les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Add files to the queue (Ctrl+O)</source>
        <translation>Ajouter des fichiers à la file d’attente (Ctrl+O)</translation>
    </message>
    <message>
        <source>Encode the queued files (Ctrl+E, F5)</source>
        <translation>Encoder les fichiers en attente (Ctrl+E, F5)</translation>
    </message>
    <message>
        <source>Pause the encoder, or let it go on</source>
        <translation>Mettre l’encodeur en pause, ou le laisser continuer</translation>
    </message>
    <message>
        <source>Close Wendrow (Ctrl+Q)</source>
        <translation>Fermer Wendrow (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Double-click or press F9 for the compact view, and again for the full one</source>
        <translation>Double-cliquez ou appuyez sur F9 pour la vue compacte, et de nouveau pour la vue complète</translation>
    </message>
    <message>
        <source>The unfinished job could not be read from %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation>La tâche inachevée n’a pas pu être lue depuis %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
