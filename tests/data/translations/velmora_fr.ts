<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation for the tests alone: one menu caption and one pattern of
     the Qt-free layers, enough to see which language was installed. -->
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>FrameWidth</name>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
</context>
</TS>
