<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>FreightTypes</name>
    <message>
        <source>Zrní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhlí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štěrk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Písek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nafta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pošta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResString</name>
    <message>
        <source>Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Navigační lišta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hledat </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hledej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jenom na popředí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebyl nalezen žádný parametr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky hledání</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyhledávání &lt;%s&gt; zjistilo %d výskyt(ů)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky %d až %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na popředí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ vozidla/Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fyz. veličiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podvozek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spřáhla/Nárazníky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. spřáhlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. spřáhlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárazník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náklad/Náplně</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interiér</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Světla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brzdový systém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brzdící ústrojí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podtlaková brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlaková brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokomotiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovladač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorování</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parní loko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topeniště/Kotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Válec/Pojistný ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parní injektor/Dmychadlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proměnné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorová loko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Převodovka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis/Ovládání</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TACEGraphic</name>
    <message>
        <source>ACEGraphic: Clipboard-Operationen sind nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACEGraphic: Datei %1 kann nicht gelesen werden. [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACEGraphic: Datei kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACEGraphic: Speichern ist nicht erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACE-Grafikdateien (*.ace)|*.ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACE-Grafikdateien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAlphaColorDialog</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>%1 [schreibgeschützt]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Řádek %1): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Chyba] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Varování] </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEngDocument</name>
    <message>
        <source>Wagon-Sekce ocekavana. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Chyba]  (Radek %1): «(» ocekavan, ale  «%2» naleyeno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Svetel ocekavano, ale  %2 Svetel nalezeno. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine-Sekce ocekavana. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nalezena prebytecn&#xa0; hodnota.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unerwartetes Dateiende.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ist nicht zulässig innerhalb von «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: «)» ocekavan, ale  «%2» nalezen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Ciselna hodnota ocekavana, ale  «%2» nalezena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Ungültige Maßeinheit «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Ungültige Maßeinheit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Verwende Standard «%2» stattdessen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Ungültiges Element «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byly zmeneny data &apos;%1&apos; souboru &quot;pouze pro ctení&quot;. Ulozte pod jiným názvem. Zvolíte li «Ignorovat», budou zmnny ztraceny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mají být změny v &apos;%1&apos; uloženy?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrictionGrid</name>
    <message>
        <source>gerade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seitlich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmPreview</name>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMRUList</name>
    <message>
        <source>&amp;Liste löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;leer&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMSTSParser</name>
    <message>
        <source>Ungültiges Dateiformat.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasure</name>
    <message>
        <source>&lt;none&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeasuredEdit</name>
    <message>
        <source>%1 ist bereits mit %2 verknüpft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlugIn</name>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not implemented yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>Čeština (vestavěné texty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSimValue</name>
    <message>
        <source>Nekompatibilní jednotka míry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Entfernung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikromikron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angström</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimikron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hektometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seemeilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomische Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtjahre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furlong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handbreit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glieder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratmillimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratzentimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratdezimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratmeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratdekameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrathektometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratkilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratzoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratfuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratyard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratmeilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hektar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratruten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikmillimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikzentimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikdezimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikmeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikdekameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikhektometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikkilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikzoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikfuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikyard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikmeilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentiliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deziliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekaliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hektoliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiloliter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acre-Fuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acre-Zoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cord-Fuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallonen (US flüssig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quart (US flüssig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pint (US flüssig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tassen (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gill (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzen (US flüssig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esslöffel (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teelöffel (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallonen (US trocken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quart (US trocken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pint (US trocken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peck (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eimer (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bushel (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallonen (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pottle (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quart (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pint (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gill (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzen (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peck (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eimer (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bushel (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nanogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milligramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentigramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezigramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hektogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drachmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnen (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnen (britisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réaumur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millisekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelwochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahrzehnte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahrhunderte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahrtausende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Julianisches Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifiziertes julianisches Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reibungskonstante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberflächenspannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschleunigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckänderungsrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeter Quecksilbersäule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilopascal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfund/Quadratzoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilogramm/Quadratzentimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfund (Kraft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilonewton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilometer/Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilen/Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rad/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiloampere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilovolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton/Meter/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NewtonMeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton/Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter/Quadratsekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pascal/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmHg/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilopascal/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>psi/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/cm^2/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton/rad/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfund/PS/Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfund/Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoll Quecksilbersäule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inHg/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikfuß/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liter/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubikmeter/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liter/Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallonen/Stunde</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
