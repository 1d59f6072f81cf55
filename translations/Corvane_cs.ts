<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>TSettings</name>
    <message>
        <source>Čeština (vestavěné texty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
