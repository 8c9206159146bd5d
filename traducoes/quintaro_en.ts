<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>quintaro</name>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
</context>
</TS>
