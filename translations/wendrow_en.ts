<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%n file(s) encoded</source>
        <translation>
            <numerusform>%n file encoded</numerusform>
            <numerusform>%n files encoded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message numerus="yes">
        <source>%n MP3 file(s) of this batch are there already.</source>
        <translation>
            <numerusform>%n MP3 file of this batch is there already.</numerusform>
            <numerusform>%n MP3 files of this batch are there already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) would write the same MP3 as another file.</source>
        <translation>
            <numerusform>%n file would write the same MP3 as another file.</numerusform>
            <numerusform>%n files would write the same MP3 as another file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message numerus="yes">
        <source>%n file(s) in %1</source>
        <extracomment>%1 is the elapsed time of the batch, as 00:12:34</extracomment>
        <translation>
            <numerusform>%n file in %1</numerusform>
            <numerusform>%n files in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not moved into the target folder</source>
        <translation>
            <numerusform>%n file not moved into the target folder</numerusform>
            <numerusform>%n files not moved into the target folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) not written</source>
        <translation>
            <numerusform>%n tag not written</numerusform>
            <numerusform>%n tags not written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The computer powers off in %n second(s).</source>
        <translation>
            <numerusform>The computer powers off in %n second.</numerusform>
            <numerusform>The computer powers off in %n seconds.</numerusform>
        </translation>
    </message>
</context>
</TS>
