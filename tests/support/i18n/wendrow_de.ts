<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts for the tests, so they need not wait for the shipped file. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TWendrow</name>
    <message><source>Files</source><translation>Dateien</translation></message>
    <message><source>Settings</source><translation>Einstellungen</translation></message>
    <message><source>&amp;Add</source><translation>&amp;Hinzufügen</translation></message>
    <message><source>&amp;Encode</source><translation>&amp;Kodieren</translation></message>
    <message><source>Restore defaults</source><translation>Standardwerte</translation></message>
    <message><source>Nothing to do!</source><translation>Nichts zu tun!</translation></message>
    <message><source>Warning</source><translation>Warnung</translation></message>
    <message><source>Turn off space check</source><translation>Platzprüfung aus</translation></message>
</context>
<context>
    <name>RowStatus</name>
    <message><source>Queued</source><translation>Eingereiht</translation></message>
    <message><source>Completed in %1</source><translation>Fertig in %1</translation></message>
    <message><source>%1% completed</source><translation>%1 % fertig</translation></message>
    <message><source>, tag not written</source><translation>, Tag nicht geschrieben</translation></message>
</context>
<context>
    <name>Attributes</name>
    <message><source>Highest</source><translation>Höchste</translation></message>
    <message><source>Lower</source><translation>Niedriger</translation></message>
    <message><source>Normal</source><translation>Normal</translation></message>
    <message><source>current</source><translation>aktuell</translation></message>
    <message><source>batch</source><translation>Stapel</translation></message>
    <message><source>Current</source><translation>Aktuell</translation></message>
    <message><source>Batch</source><translation>Stapel</translation></message>
</context>
<context>
    <name>Space</name>
    <message><source>on disk %1</source><translation>auf Datenträger %1</translation></message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%n file(s) encoded</source>
        <translation><numerusform>%n Datei kodiert</numerusform><numerusform>%n Dateien kodiert</numerusform></translation>
    </message>
</context>
</TS>
