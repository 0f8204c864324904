<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A pseudo right-to-left language for the tests: the layout mirrors as it does
     for Arabic or Hebrew, and the texts stay readable. -->
<TS version="2.1" language="ar_XB" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TWendrow</name>
    <message><source>Files</source><translation>&#x202e;Files&#x202c;</translation></message>
</context>
</TS>
