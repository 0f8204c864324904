<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Attributes</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of channels other than one or two, as &quot;6 ch&quot;</extracomment>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Various</source>
        <extracomment>Selected files that differ in their bit rate or priority</extracomment>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Attributes : %1</source>
        <extracomment>%1 is the flag letters of the selected files, as &quot;m__p_oc&quot;, or &quot;various&quot;</extracomment>
        <translation>Atributos: %1</translation>
    </message>
    <message>
        <source>various</source>
        <translation>varios</translation>
    </message>
    <message>
        <source>current</source>
        <extracomment>After &quot;Estimated time for&quot;: the file being encoded</extracomment>
        <translation>archivo actual</translation>
    </message>
    <message>
        <source>batch</source>
        <extracomment>After &quot;Estimated time for&quot;: the whole batch</extracomment>
        <translation>lote</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>&amp;Mono output</source>
        <translation>Salida &amp;mono</translation>
    </message>
    <message>
        <source>&amp;Delete source</source>
        <translation>&amp;Eliminar origen</translation>
    </message>
    <message>
        <source>Check&amp;sums</source>
        <translation>Sumas de &amp;verificación</translation>
    </message>
    <message>
        <source>&amp;Private</source>
        <translation>&amp;Privado</translation>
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
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
</context>
<context>
    <name>BatchEngine</name>
    <message>
        <source>Another file of the batch writes the same MP3</source>
        <translation>Otro archivo del lote escribe el mismo MP3</translation>
    </message>
    <message>
        <source>the move did not run</source>
        <translation>no se llegó a mover</translation>
    </message>
    <message>
        <source>Not moved to %1: %2</source>
        <extracomment>%1 is the target path, %2 why the move failed</extracomment>
        <translation>No movido a %1: %2</translation>
    </message>
    <message>
        <source>The MP3 is at %1</source>
        <translation>El MP3 está en %1</translation>
    </message>
    <message>
        <source>The MP3 beside the source could not be removed: %1</source>
        <translation>No se pudo eliminar el MP3 junto al origen: %1</translation>
    </message>
    <message>
        <source>The source was kept.</source>
        <translation>Se conservó el origen.</translation>
    </message>
    <message>
        <source>The source was not deleted.</source>
        <translation>No se eliminó el origen.</translation>
    </message>
    <message>
        <source>The source was not deleted: %1</source>
        <translation>No se eliminó el origen: %1</translation>
    </message>
    <message>
        <source>Exit code %1</source>
        <translation>Código de salida %1</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message>
        <source>No files encoded</source>
        <translation>Ningún archivo codificado</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) encoded</source>
        <translation>
            <numerusform>%n archivo codificado</numerusform>
            <numerusform>%n archivos codificados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation>omitidos: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>fallidos: %1</translation>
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
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Halted: %1</source>
        <translation>Interrumpido: %1</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Tag not written: </source>
        <extracomment>The start of a line that says why; the reason follows</extracomment>
        <translation>Etiqueta no escrita: </translation>
    </message>
    <message>
        <source>Tag not removed: </source>
        <translation>Etiqueta no quitada: </translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation>¡BladeEnc se ha detenido!</translation>
    </message>
    <message>
        <source>Ended by signal %1</source>
        <translation>Terminado por la señal %1</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>MP3 files already there</source>
        <translation>Archivos MP3 ya existentes</translation>
    </message>
    <message numerus="yes">
        <source>%n MP3 file(s) of this batch are there already.</source>
        <translation>
            <numerusform>Ya existe %n archivo MP3 de este lote.</numerusform>
            <numerusform>Ya existen %n archivos MP3 de este lote.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) would write the same MP3 as another file.</source>
        <translation>
            <numerusform>%n archivo escribiría el mismo MP3 que otro archivo.</numerusform>
            <numerusform>%n archivos escribirían el mismo MP3 que otro archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (same MP3)</source>
        <extracomment>A path in the list of files in question; %1 is the path</extracomment>
        <translation>%1 (mismo MP3)</translation>
    </message>
    <message>
        <source>MP3 files in question</source>
        <translation>Archivos MP3 afectados</translation>
    </message>
    <message>
        <source>See all %1</source>
        <extracomment>Shows the whole list; %1 is how many paths it holds</extracomment>
        <translation>Ver todos (%1)</translation>
    </message>
    <message>
        <source>Files that write the same MP3</source>
        <translation>Archivos que escriben el mismo MP3</translation>
    </message>
    <message>
        <source>Give each a name of its own, such as &quot;01 (2).mp3&quot;</source>
        <translation>Dar a cada uno un nombre propio, como &quot;01 (2).mp3&quot;</translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation>Omitirlos</translation>
    </message>
    <message>
        <source>Only in a target folder</source>
        <translation>Solo en una carpeta de destino</translation>
    </message>
    <message>
        <source>Replace all</source>
        <extracomment>A button: encode the files of the batch</extracomment>
        <translation>Reemplazar todos</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codificar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todos</translation>
    </message>
    <message>
        <source>Ask for each</source>
        <translation>Preguntar por cada uno</translation>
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
        <translation>la imagen del propio origen</translation>
    </message>
    <message>
        <source>Cover left out: %1 is %2, more than 1 MiB</source>
        <extracomment>%1 is the picture&apos;s file, or &quot;the source&apos;s own picture&quot;; %2 its size</extracomment>
        <translation>Portada omitida: %1 ocupa %2, más de 1 MiB</translation>
    </message>
    <message>
        <source>Cover left out: %1 is not a JPEG or PNG picture</source>
        <translation>Portada omitida: %1 no es una imagen JPEG ni PNG</translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>wendrow: another copy is running but does not answer; the paths were not handed over
</source>
        <translation>wendrow: hay otra copia en ejecución, pero no responde; no se le pasaron las rutas
</translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>invalid argument &apos;%1&apos; for &apos;--%2&apos;
Valid arguments are: %3</source>
        <extracomment>As GNU programs say it; %1 is the value, %2 the option, %3 the values it takes</extracomment>
        <translation>argumento &apos;%1&apos; no válido para &apos;--%2&apos;
Los argumentos válidos son: %3</translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--output&apos;: a folder is needed</source>
        <translation>argumento &apos;&apos; no válido para &apos;--output&apos;: se necesita una carpeta</translation>
    </message>
    <message>
        <source>auto, or a number from 1 to 1024</source>
        <translation>auto, o un número de 1 a 1024</translation>
    </message>
    <message>
        <source>invalid argument &apos;&apos; for &apos;--encoder&apos;: a program is needed</source>
        <translation>argumento &apos;&apos; no válido para &apos;--encoder&apos;: se necesita un programa</translation>
    </message>
    <message>
        <source>K/N with 0 &lt;= K &lt; N, such as 0/4</source>
        <translation>K/N con 0 &lt;= K &lt; N, como 0/4</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; is ambiguous; possibilities: %2</source>
        <translation>la opción &apos;--%1&apos; es ambigua; posibilidades: %2</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción &apos;--%1&apos; no admite ningún argumento</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>la opción &apos;--%1&apos; requiere un argumento</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción no válida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>la opción requiere un argumento -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no paths given, and no --files-from</source>
        <translation>no se ha dado ninguna ruta, ni --files-from</translation>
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
        <translation>Modo de empleo: wendrow --encode [OPCIÓN]... [--] RUTA...
Codifica archivos WAV, AIFF, FLAC, Ogg Vorbis y Opus a MP3 sin abrir ventana.
Las carpetas se recorren con sus subcarpetas; una RUTA con * o ? que no nombra
ningún archivo equivale a su primera coincidencia. La configuración guardada de
la ventana da cada valor predeterminado que una opción deja sin fijar; solo se
lee, nunca se escribe.

Entrada:
      --files-from=ARCHIVO  lee más rutas de ARCHIVO, una por línea (&quot;-&quot;: la
                            entrada estándar); cada línea es una ruta tal cual,
                            nunca una opción ni un patrón
  -0, --null                las rutas de ARCHIVO terminan en NUL en vez de en
                            salto de línea, como las escribe find -print0

Codificación:
  -o, --output=DIR          mueve cada MP3 terminado a DIR
  -b, --bitrate=K           tasa de bits en kbit/s: 32, 40, 48, 56, 64, 80, 96,
                            112, 128, 160, 192, 224, 256 o 320
      --mono, --no-mono     produce MP3 en mono, o no
      --crc, --no-crc       escribe sumas de verificación CRC, o no
      --priority=NOMBRE     la prioridad del codificador: Idle, Lowest, Lower,
                            Normal, Higher o Highest
  -j, --files-at-once=N     codifica N archivos a la vez; auto: uno por
                            procesador
      --encoder=RUTA        el programa codificador (predeterminado: bladeenc)
      --delete-source, --no-delete-source
                            elimina cada origen en cuanto su MP3 está completo,
                            o no

Preguntas:
      --overwrite=CUÁNDO    ya existe un MP3: ask (preguntar), yes (codificar
                            encima) o no (conservarlo); predeterminado: ask en
                            una terminal y, si no, no
      --low-space=CUÁNDO    un disco parece demasiado lleno: ask (preguntar),
                            skip (omitir) o encode (codificar); predeterminado:
                            ask en una terminal y, si no, skip

Varias máquinas:
      --shard=K/N           toma solo la parte K de N (0 &lt;= K &lt; N): los archivos
                            cuya ruta de MP3 de destino da K módulo N con el
                            hash FNV-1a 64 de sus bytes

  -h, --help                muestra esta ayuda y finaliza
      --version             informa de la versión y finaliza

Cada archivo da una línea en la salida estándar al terminar: encoded
(codificado), kept (conservado), skipped (omitido), failed (fallido) o refused
(rechazado), con el motivo; al final sigue una línea de resumen (summary).
En una terminal, una línea de progreso se redibuja cada segundo.

Estado de salida: 0 si se codificaron todos los archivos; 1 si alguno se
rechazó, se conservó, se omitió o falló; 2 si hay un error de uso o la
ejecución no puede empezar; 128+N tras la señal N (SIGINT y SIGTERM detienen
los codificadores y eliminan sus MP3 parciales).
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
        <translation>%1% %2/%3 archivos, transcurrido %4, restante %5, %6</translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>&apos;ask&apos; cannot read answers from standard input: it holds the list of paths</source>
        <translation>&apos;ask&apos; no puede leer respuestas de la entrada estándar: contiene la lista de rutas</translation>
    </message>
    <message>
        <source>&apos;ask&apos; needs a terminal on standard input and error</source>
        <translation>&apos;ask&apos; necesita una terminal en la entrada estándar y en la salida de error</translation>
    </message>
    <message>
        <source>encoder not found: %1</source>
        <translation>no se encontró el codificador: %1</translation>
    </message>
    <message>
        <source>the target folder is not a folder: %1</source>
        <translation>la carpeta de destino no es una carpeta: %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the list&apos;s file, %2 why</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>its MP3 is there already</source>
        <translation>su MP3 ya existe</translation>
    </message>
    <message>
        <source>stopped by signal %1</source>
        <translation>detenido por la señal %1</translation>
    </message>
    <message>
        <source>the MP3 of %1 is there already; encode over it?</source>
        <translation>el MP3 de %1 ya existe; ¿sobrescribirlo?</translation>
    </message>
    <message>
        <source>beside the source</source>
        <translation>junto al origen</translation>
    </message>
    <message>
        <source>in the target folder</source>
        <translation>en la carpeta de destino</translation>
    </message>
    <message>
        <source>there may not be enough free space %1 for the MP3 of %2; skip it?</source>
        <extracomment>%1 is &quot;beside the source&quot; or &quot;in the target folder&quot;, %2 the source</extracomment>
        <translation>puede que no haya suficiente espacio libre %1 para el MP3 de %2; ¿omitirlo?</translation>
    </message>
    <message>
        <source>not enough free space %1</source>
        <translation>no hay suficiente espacio libre %1</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>el origen ya no existe</translation>
    </message>
    <message>
        <source>the encoder could not be started</source>
        <translation>no se pudo iniciar el codificador</translation>
    </message>
    <message>
        <source>its MP3 path leads to the source itself: %1</source>
        <translation>la ruta de su MP3 lleva al propio origen: %1</translation>
    </message>
    <message>
        <source>its MP3 path is not a regular file: %1</source>
        <translation>la ruta de su MP3 no es un archivo regular: %1</translation>
    </message>
    <message>
        <source>the encoder failed</source>
        <translation>el codificador falló</translation>
    </message>
    <message>
        <source>[y/n]</source>
        <extracomment>The answers a terminal question takes, yes first: &quot;[&quot; yes &quot;/&quot; no &quot;]&quot;, each what the user types; y and n are understood in every language too</extracomment>
        <translation>[s/n]</translation>
    </message>
    <message>
        <source>cannot write the report: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>no se puede escribir el informe: %1</translation>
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
        <translation>Modo de empleo: wendrow [OPCIÓN]... [--] [RUTA]...
Añade a la cola archivos WAV, AIFF, FLAC, Ogg Vorbis y Opus, y las carpetas que
los contienen, para codificarlos a MP3.
Si Wendrow ya está abierto, las rutas se añaden a su cola y esta copia termina.

      --encode   codifica sin ventana: consulte &apos;wendrow --encode --help&apos;
  -h, --help     muestra esta ayuda y finaliza
      --version  informa de la versión y finaliza
</translation>
    </message>
    <message>
        <source>wendrow: unrecognized option &apos;%1&apos;
Try &apos;wendrow --help&apos; for more information.
</source>
        <extracomment>%1 is the option as typed</extracomment>
        <translation>wendrow: opción no reconocida &apos;%1&apos;
Pruebe &apos;wendrow --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>wendrow: %1
Try &apos;wendrow --encode --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the options</extracomment>
        <translation>wendrow: %1
Pruebe &apos;wendrow --encode --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>wendrow: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <translation>wendrow: no se puede abrir una ventana: no hay pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas)
</translation>
    </message>
</context>
<context>
    <name>Mp3Move</name>
    <message>
        <source>it was moved or replaced while encoding</source>
        <translation>se movió o se reemplazó durante la codificación</translation>
    </message>
</context>
<context>
    <name>PowerOff</name>
    <message>
        <source>The system message bus cannot be reached, so the computer cannot be powered off.</source>
        <translation>No se puede acceder al bus de mensajes del sistema, así que no se puede apagar el equipo.</translation>
    </message>
    <message>
        <source>The login manager could not be asked to power off: %1</source>
        <extracomment>%1 is the error the message bus gives</extracomment>
        <translation>No se pudo pedir al gestor de inicio de sesión que apague el equipo: %1</translation>
    </message>
    <message>
        <source>This user is not allowed to power off the computer.</source>
        <translation>Este usuario no tiene permiso para apagar el equipo.</translation>
    </message>
    <message>
        <source>Powering off is not available on this system.</source>
        <translation>El apagado no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>The login manager gave an unexpected answer: &quot;%1&quot;.</source>
        <translation>El gestor de inicio de sesión dio una respuesta inesperada: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The login manager refused to power off: %1</source>
        <translation>El gestor de inicio de sesión se negó a apagar el equipo: %1</translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>not a supported format</source>
        <translation>formato no compatible</translation>
    </message>
    <message>
        <source>a sample rate that cannot be encoded</source>
        <translation>una frecuencia de muestreo que no se puede codificar</translation>
    </message>
    <message>
        <source>named like its MP3, which would be written over it</source>
        <translation>se llama como su MP3, que lo sobrescribiría</translation>
    </message>
    <message>
        <source>already queued</source>
        <translation>ya está en la cola</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>su nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>no es un archivo local</translation>
    </message>
    <message>
        <source>no audio files in it</source>
        <translation>no contiene archivos de audio</translation>
    </message>
</context>
<context>
    <name>ProcessLauncher</name>
    <message>
        <source>The encoder could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>No se pudo iniciar el codificador: %1</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>ID3 tag</source>
        <translation>Etiqueta ID3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>RowStatus</name>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Completed above</source>
        <translation>Ya completado</translation>
    </message>
    <message>
        <source>Not moved</source>
        <translation>No movido</translation>
    </message>
    <message>
        <source>, tag not written</source>
        <translation>, etiqueta no escrita</translation>
    </message>
    <message>
        <source>, tag not removed</source>
        <translation>, etiqueta no quitada</translation>
    </message>
    <message>
        <source>%1% completed</source>
        <extracomment>A running file&apos;s progress; %1 is the percentage</extracomment>
        <translation>%1% completado</translation>
    </message>
    <message>
        <source>Completed in %1</source>
        <extracomment>%1 is the time the file took, as 00:01:02</extracomment>
        <translation>Completado en %1</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>opened to be read only</source>
        <translation>abierto solo para lectura</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>en uso por otro programa</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1: %2</source>
        <extracomment>%1 is the name the damaged file was to be kept under, %2 why</extracomment>
        <translation>no se pudo conservar el archivo dañado como %1: %2</translation>
    </message>
</context>
<context>
    <name>Space</name>
    <message>
        <source>on disk %1</source>
        <extracomment>An entry of the drives menu; %1 is where the file system is mounted, as /home</extracomment>
        <translation>en el disco %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>El bloque ID3v1 conserva los primeros %1 caracteres: %2</translation>
    </message>
    <message>
        <source>ID3 Tag</source>
        <translation>Etiqueta ID3</translation>
    </message>
    <message>
        <source>Lock %1</source>
        <extracomment>The name a screen reader gives a lock button; %1 is the field, as Title</extracomment>
        <translation>Bloquear %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Keep the title when moving to another file</source>
        <translation>Conservar el título al pasar a otro archivo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Keep the artist when moving to another file</source>
        <translation>Conservar el artista al pasar a otro archivo</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Keep the album when moving to another file</source>
        <translation>Conservar el álbum al pasar a otro archivo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Keep the year when moving to another file</source>
        <translation>Conservar el año al pasar a otro archivo</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Keep the genre when moving to another file</source>
        <translation>Conservar el género al pasar a otro archivo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Keep the comment when moving to another file</source>
        <translation>Conservar el comentario al pasar a otro archivo</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the ID3 tag off the file</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Drop audio files or folders here, or press Add</source>
        <translation>Suelte aquí archivos de audio o carpetas, o pulse Añadir</translation>
    </message>
    <message>
        <source>Queue</source>
        <extracomment>The list of files to encode (a noun)</extracomment>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Sample size</source>
        <translation>Tamaño de muestra</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Source size</source>
        <translation>Tamaño del origen</translation>
    </message>
    <message>
        <source>MP3 size</source>
        <translation>Tamaño del MP3</translation>
    </message>
    <message>
        <source>ID3</source>
        <translation>ID3</translation>
    </message>
    <message>
        <source>Bit rate of the selected files</source>
        <translation>Tasa de bits de los archivos seleccionados</translation>
    </message>
    <message>
        <source>Encoder priority of the selected files</source>
        <translation>Prioridad del codificador de los archivos seleccionados</translation>
    </message>
    <message>
        <source>Attributes of the selected files</source>
        <translation>Atributos de los archivos seleccionados</translation>
    </message>
    <message>
        <source>ID3 tag of the selected file</source>
        <translation>Etiqueta ID3 del archivo seleccionado</translation>
    </message>
    <message>
        <source>Required and free</source>
        <translation>Necesario y libre</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>The disk space the batch needs</extracomment>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>The free disk space</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Encoder path</source>
        <translation>Ruta del codificador</translation>
    </message>
    <message>
        <source>Encoder version</source>
        <translation>Versión del codificador</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Choose the encoder program</source>
        <translation>Elegir el programa codificador</translation>
    </message>
    <message>
        <source>E&amp;ncoder</source>
        <translation>Codi&amp;ficador</translation>
    </message>
    <message>
        <source>Target folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Junto a cada origen</translation>
    </message>
    <message>
        <source>Choose the target folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the target folder field</extracomment>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Leave each MP3 beside its source</source>
        <translation>Dejar cada MP3 junto a su origen</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>Carpeta de des&amp;tino</translation>
    </message>
    <message>
        <source>Default file attributes</source>
        <translation>Atributos predeterminados de archivo</translation>
    </message>
    <message>
        <source>Bit &amp;rate</source>
        <translation>Tasa de &amp;bits</translation>
    </message>
    <message>
        <source>Pri&amp;ority</source>
        <translation>P&amp;rioridad</translation>
    </message>
    <message>
        <source>&amp;Files at once</source>
        <translation>Archivos a la &amp;vez</translation>
    </message>
    <message>
        <source>Produce mono</source>
        <translation>Producir mono</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Eliminar origen</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Sumas de verificación</translation>
    </message>
    <message>
        <source>Private bit</source>
        <translation>Bit privado</translation>
    </message>
    <message>
        <source>Copyright bit</source>
        <translation>Bit de copyright</translation>
    </message>
    <message>
        <source>Original bit</source>
        <translation>Bit de original</translation>
    </message>
    <message>
        <source>Copy bit</source>
        <translation>Bit de copia</translation>
    </message>
    <message>
        <source>Other options</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Turn off overwrite check</source>
        <translation>Desactivar la comprobación de sobrescritura</translation>
    </message>
    <message>
        <source>Turn off space check</source>
        <translation>Desactivar la comprobación de espacio</translation>
    </message>
    <message>
        <source>Close after done</source>
        <translation>Cerrar al terminar</translation>
    </message>
    <message>
        <source>Shutdown after done</source>
        <translation>Apagar al terminar</translation>
    </message>
    <message>
        <source>Save unfinished job</source>
        <translation>Guardar el trabajo sin terminar</translation>
    </message>
    <message>
        <source>File manager menu</source>
        <translation>Menú del gestor de archivos</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>Mantener la estructura de carpetas</translation>
    </message>
    <message>
        <source>Skip files already encoded</source>
        <translation>Omitir archivos ya codificados</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Hold for three seconds to forget every setting</source>
        <translation>Manténgalo pulsado tres segundos para olvidar toda la configuración</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Encode</source>
        <translation>&amp;Codificar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Bye</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Codificar</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Between the current file&apos;s number and the queue&apos;s length</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Files in the queue</source>
        <translation>Archivos en la cola</translation>
    </message>
    <message>
        <source>Estimated time for</source>
        <extracomment>Followed by a menu: &quot;current&quot; (file) or &quot;batch&quot;</extracomment>
        <translation>Tiempo estimado del</translation>
    </message>
    <message>
        <source>Remaining time</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Batch done</source>
        <translation>Lote completado</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the selected files out of the queue</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove completed</source>
        <translation>Quitar completados</translation>
    </message>
    <message>
        <source>Ascending by File name</source>
        <translation>Ascendente por nombre de archivo</translation>
    </message>
    <message>
        <source>Descending by File name</source>
        <translation>Descendente por nombre de archivo</translation>
    </message>
    <message>
        <source>Ascending by Full path</source>
        <translation>Ascendente por ruta completa</translation>
    </message>
    <message>
        <source>Descending by Full path</source>
        <translation>Descendente por ruta completa</translation>
    </message>
    <message>
        <source>Ascending by Req. space</source>
        <translation>Ascendente por espacio necesario</translation>
    </message>
    <message>
        <source>Descending by Req. space</source>
        <translation>Descendente por espacio necesario</translation>
    </message>
    <message>
        <source>File %1 is already compressed.<byte value="xd"/>Overwrite?</source>
        <extracomment>%1 is the source file&apos;s name; <byte value="xd"/> is a line break</extracomment>
        <translation>El archivo %1 ya está comprimido.<byte value="xd"/>¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Probably there are not enough free space for encoding file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation>Probablemente no haya suficiente espacio libre para codificar el archivo<byte value="xd"/>%1<byte value="xd"/>¿Omitir este archivo?</translation>
    </message>
    <message>
        <source>Probably there are not enough free space in target folder for file<byte value="xd"/>%1<byte value="xd"/>Skip this file?</source>
        <translation>Probablemente no haya suficiente espacio libre en la carpeta de destino para el archivo<byte value="xd"/>%1<byte value="xd"/>¿Omitir este archivo?</translation>
    </message>
    <message>
        <source>Nothing to do!</source>
        <translation>¡No hay nada que hacer!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>BladeEnc not found. Check his path!</source>
        <translation>No se encontró BladeEnc. ¡Compruebe su ruta!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Input file not found.<byte value="xd"/><byte value="xd"/>Handle for this situation<byte value="xd"/>is still not completed.<byte value="xd"/>Remove this file from queue.</source>
        <translation>No se encontró el archivo de entrada.<byte value="xd"/><byte value="xd"/>El tratamiento de esta situación<byte value="xd"/>aún no está terminado.<byte value="xd"/>Quite este archivo de la cola.</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>¡Error fatal!</translation>
    </message>
    <message>
        <source>The MP3 of %1 would be written over the file itself:<byte value="xd"/>%2<byte value="xd"/>leads to it. The file is skipped.</source>
        <translation>El MP3 de %1 se escribiría sobre el propio archivo:<byte value="xd"/>%2<byte value="xd"/>lleva a él. Se omite el archivo.</translation>
    </message>
    <message>
        <source>The MP3 of %1 cannot be written:<byte value="xd"/>%2<byte value="xd"/>is not a regular file. The file is skipped.</source>
        <translation>No se puede escribir el MP3 de %1:<byte value="xd"/>%2<byte value="xd"/>no es un archivo regular. Se omite el archivo.</translation>
    </message>
    <message>
        <source>BladeEnc halts!</source>
        <translation>¡BladeEnc se ha detenido!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>How many files are encoded at the same time; Automatic: one for each processor</source>
        <translation>Cuántos archivos se codifican a la vez; Automático: uno por cada procesador</translation>
    </message>
    <message>
        <source>%1 (%2 found)</source>
        <extracomment>While folders are searched: %1 is the folder, %2 how many files were found so far</extracomment>
        <translation>%1 (encontrados: %2)</translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation>No se pudo guardar el trabajo sin terminar en %1: %2</translation>
    </message>
    <message>
        <source>Saving list...</source>
        <translation>Guardando la lista...</translation>
    </message>
    <message>
        <source>The unfinished job could not be saved in %1.<byte value="xd"/>%2</source>
        <translation>No se pudo guardar el trabajo sin terminar en %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Loading list...</source>
        <translation>Cargando la lista...</translation>
    </message>
    <message>
        <source>Task is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation>La tarea no ha terminado.<byte value="xd"/>¿Está seguro de que quiere perder los cambios?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <extracomment>%1 is the elapsed time of the batch, as 00:12:34</extracomment>
        <translation>
            <numerusform>%n archivo en %1</numerusform>
            <numerusform>%n archivos en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not moved into the target folder</source>
        <translation>
            <numerusform>%n archivo no movido a la carpeta de destino</numerusform>
            <numerusform>%n archivos no movidos a la carpeta de destino</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) not written</source>
        <translation>
            <numerusform>%n etiqueta no escrita</numerusform>
            <numerusform>%n etiquetas no escritas</numerusform>
        </translation>
    </message>
    <message>
        <source>The file manager could not be started to show %1</source>
        <translation>No se pudo iniciar el gestor de archivos para mostrar %1</translation>
    </message>
    <message>
        <source>There were duplicates, they were not queued.</source>
        <translation>Había duplicados; no se añadieron a la cola.</translation>
    </message>
    <message>
        <source>There were unsupported files, they were not included.</source>
        <translation>Había archivos no compatibles; no se incluyeron.</translation>
    </message>
    <message>
        <source>There were unsupported files and duplicates, they were not included.</source>
        <translation>Había archivos no compatibles y duplicados; no se incluyeron.</translation>
    </message>
    <message>
        <source>Names that are not valid UTF-8 cannot be queued, such as %1.</source>
        <extracomment>%1 is one of the file names</extracomment>
        <translation>No se pueden añadir a la cola nombres que no sean UTF-8 válido, como %1.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After a list of files that were not queued; %1 is how many more there were</extracomment>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Applicable audio</source>
        <translation>Audio compatible</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Said while the button is held long enough: let go of it now</extracomment>
        <translation>Suelte</translation>
    </message>
    <message>
        <source>Wait %1.%2 seconds</source>
        <extracomment>A countdown in tenths: %1 seconds and %2 tenths</extracomment>
        <translation>Espere %1,%2 segundos</translation>
    </message>
    <message>
        <source>Hold “Restore defaults” down for three seconds to forget every setting</source>
        <translation>Mantenga pulsado “Restablecer valores predeterminados” tres segundos para olvidar toda la configuración</translation>
    </message>
    <message>
        <source>Some settings could not be read and have their defaults; the old file is kept as Wendrow.conf.bad</source>
        <translation>Algunos ajustes no se pudieron leer y tienen su valor predeterminado; el archivo antiguo se conserva como Wendrow.conf.bad</translation>
    </message>
    <message>
        <source>The settings file is not a regular file: settings are neither read nor saved</source>
        <translation>El archivo de configuración no es un archivo regular: la configuración no se lee ni se guarda</translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <extracomment>%1 is why, as the system says it</extracomment>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved.<byte value="xd"/>%1<byte value="xd"/>Try again?</source>
        <extracomment>%1 is why, as the system says it; <byte value="xd"/> is a line break</extracomment>
        <translation>No se pudo guardar la configuración.<byte value="xd"/>%1<byte value="xd"/>¿Intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a BladeEnc-compatible encoder</source>
        <translation>&quot;%1&quot; no es un codificador compatible con BladeEnc</translation>
    </message>
    <message>
        <source>There is no encoder program at &quot;%1&quot;</source>
        <translation>No hay ningún programa codificador en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The title of the dialog that chooses the encoder program</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>BladeEnc executable</source>
        <translation>Ejecutable de BladeEnc</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.<byte value="xd"/>Make it?</source>
        <translation>La carpeta &quot;%1&quot; no existe.<byte value="xd"/>¿Crearla?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>When a file fails</source>
        <translation>Cuando falla un archivo</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Detener el lote</translation>
    </message>
    <message>
        <source>The failure is shown in a message, and the next Encode starts with the failed file</source>
        <translation>El fallo se muestra en un mensaje, y el siguiente Codificar empieza por el archivo fallido</translation>
    </message>
    <message>
        <source>Go on with the next file</source>
        <translation>Continuar con el siguiente archivo</translation>
    </message>
    <message>
        <source>The failure is shown on the file&apos;s row; the next Encode tries the file again</source>
        <translation>El fallo se muestra en la fila del archivo; el siguiente Codificar vuelve a intentar el archivo</translation>
    </message>
    <message numerus="yes">
        <source>The computer powers off in %n second(s).</source>
        <translation>
            <numerusform>El equipo se apagará en %n segundo.</numerusform>
            <numerusform>El equipo se apagará en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Powers off after the batch</source>
        <translation>Se apagará tras el lote</translation>
    </message>
    <message>
        <source>&quot;Shutdown after done&quot; is on</source>
        <translation>&quot;Apagar al terminar&quot; está activado</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>Apagando</translation>
    </message>
    <message>
        <source>Switch to Wendrow to cancel.</source>
        <translation>Cambie a Wendrow para cancelar.</translation>
    </message>
    <message>
        <source>The computer could not be shut down.<byte value="xd"/>%1</source>
        <translation>No se pudo apagar el equipo.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Power off cancelled</source>
        <translation>Apagado cancelado</translation>
    </message>
    <message>
        <source>2.4 (UTF-8)</source>
        <translation>2.4 (UTF-8)</translation>
    </message>
    <message>
        <source>2.3 (UTF-16, for old hardware players)</source>
        <translation>2.3 (UTF-16, para reproductores antiguos)</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>No ID3v2 tag</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>None: the ID3v1 block alone</source>
        <translation>Ninguna: solo el bloque ID3v1</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>The tag written in front of the MP3, beside its ID3v1 block</source>
        <translation>La etiqueta que se escribe al principio del MP3, además de su bloque ID3v1</translation>
    </message>
    <message>
        <source>Turn off cover art</source>
        <translation>Desactivar la portada</translation>
    </message>
    <message>
        <source>Otherwise the source&apos;s picture, or cover.jpg, folder.jpg or front.jpg beside it, goes in as the front cover (up to 1 MiB)</source>
        <translation>Si no, la imagen del origen, o cover.jpg, folder.jpg o front.jpg junto a él, se incluye como portada (hasta 1 MiB)</translation>
    </message>
    <message>
        <source>&amp;ID3v2 version</source>
        <translation>Versión de &amp;ID3v2</translation>
    </message>
    <message>
        <source>Encoding is not completed.<byte value="xd"/>Are you sure to lose changes?</source>
        <translation>La codificación no ha terminado.<byte value="xd"/>¿Está seguro de que quiere perder los cambios?</translation>
    </message>
    <message>
        <source>Add files to the queue (Ctrl+O)</source>
        <translation>Añadir archivos a la cola (Ctrl+O)</translation>
    </message>
    <message>
        <source>Encode the queued files (Ctrl+E, F5)</source>
        <translation>Codificar los archivos de la cola (Ctrl+E, F5)</translation>
    </message>
    <message>
        <source>Pause the encoder, or let it go on</source>
        <translation>Pausar el codificador o dejar que continúe</translation>
    </message>
    <message>
        <source>Close Wendrow (Ctrl+Q)</source>
        <translation>Cerrar Wendrow (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Double-click or press F9 for the compact view, and again for the full one</source>
        <translation>Haga doble clic o pulse F9 para la vista compacta, y otra vez para la completa</translation>
    </message>
    <message>
        <source>The unfinished job could not be read from %1: %2</source>
        <extracomment>%1 is the job list&apos;s path, %2 why</extracomment>
        <translation>No se pudo leer el trabajo sin terminar de %1: %2</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
</context>
</TS>
