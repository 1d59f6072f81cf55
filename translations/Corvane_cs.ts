<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>EngineControllers</name>
    <message>
        <source>Advance warning system button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bail off button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell toggle button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Brake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Brake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Brake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train Brake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder Cock Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dampers (front)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dampers (back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency stop button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency stop reset button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine braking button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebox Doors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Heat Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Injector 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Injector 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Injector 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Injector 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shovelling Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Ejector or Compressor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taillights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerter Reset Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Scoop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HighLowAcceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>RunCorvane</name>
    <message>
        <source>Editor souborů vozidel Microsoft Train Simulatoru (vozy *.wag, lokomotivy *.eng).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubory vozidel, které se otevřou.</source>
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
    <name>TAboutDlg</name>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poděkování autorům knihovny zlib, na které stojí textury ACE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento program je svobodný software, šířený podle GNU General Public License v naději, že bude užitečný, avšak BEZ JAKÉKOLIV ZÁRUKY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Číst GPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavřít</source>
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
    <name>TDlgOptions</name>
    <message>
        <source>Musíte zadat platnou cestu nebo vybrat «pokaždé znovu zadat»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klikněte pravou myší na jednotku, a zvolte jinou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Velikost/Délka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Objem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Síla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Výkon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jednotky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volba jazyka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Určete, v kterém adresáři má být vagón/lokomotiva vytvořen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v Trainset-adresáři MSTS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v adresáři:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ptát se pokaždé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte co se má udělat se zvukovými soubory na kterése odkazuje konfigurační soubor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automaticky kopírovat data do Sound-adresáře</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data nekopírovat, nastavit odkaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvolte upřednostňované jednotky pro každou kategorii:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpět na standadní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvolte váš jazyk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivovat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musíte Corvane ukončit a znovu otevřít, aby se nový jazyk aktivoval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie einen Ordner:</source>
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
    <name>TFrmAdjustFriction</name>
    <message>
        <source>Nastavení třecí síly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost v mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síla v N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost v </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síla v kN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmBrakeForceCalculator</name>
    <message>
        <source>Výpočet brzdné síly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zadání </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Odhad brzdné dráhy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Výsledky </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutná brzdná síla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brzdné zpomalení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas do zastavení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmCalc1</name>
    <message>
        <source>&amp;Zrychlení (a):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hmotnost (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F = m · a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmEngView</name>
    <message>
        <source>Pro &quot;Typ brzd=dvojokruhové vzduchové&quot; by neměl být zvolen žádný jiný element kromě zvoleného rozvaděče.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulátor dynamické brzdy není k dispozici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulátor dynamické brzdy má %1 stupňů.<byte value="xd"/>

Přijmout tuto hodnotu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynechána hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vypnuto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zapnuto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m&amp;ax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Krok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dělení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aretace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plynulý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinovaný ovl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontrol 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ntrol 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota %1 je větší než maximální %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vzdálenost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náklad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přepínač sv.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souprava:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouzový stav:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovládaní:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provoz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denní doba:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počasí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spřáhlo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Směr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sklon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přechod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úhel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIž existuje jedno nebo více světel  s podobnými vlastnostmi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chcete přesto světlo vytvořit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Světla ovládaná hráčem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI-světla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vystřihnout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přidat AI Světlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> T&amp;yp </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normální</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sv. kužel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Přechod (v sec) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozsvícení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zhasnutí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyklus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přejmenování světla (Budou vloženy komentáře):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Použij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorování návěstí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačítko bdělosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odbržděno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Překročení povolené rychlosti</source>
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
        <source>Ovladač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitorování</source>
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
        <source>Převodovka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis/Ovládání</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset (in m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Směr (v deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafická data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CabView-data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuky pro vagón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuky pro lokomotivu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animace nákladu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuky pro interiért</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACE-volba dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.%2)|*.%2|celkem dat (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data mohou být buď zkopírována nebo vytvořen odkaz.<byte value="xd"/>

Vyberte &quot;Ano&quot;, pro kopírování nebo &quot;Ne&quot;, pro vytvoření odkazu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nemohu vytvořit relativní cestu. Soubory byly zkopírovány.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírování souboru(ů) se nezdařilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; již existuje. Chcete jej přepsat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametr nebyl pro stávající konfiguraci správně použit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nastavení zobrazení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametry:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmGPL</name>
    <message>
        <source>GNU General Public License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Konfigurační soubory (*.eng *.wag);;Soubory vozů (*.wag);;Soubory lokomotiv (*.eng);;Všechny soubory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor vozu (*.wag);;Soubor lokomotivy (*.eng);;Všechny soubory (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguration öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vytvořit novou konfiguraci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevrít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít stávající konfiguraci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit konfiguraci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit jako ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložení konfigurace pod jiným názvem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrít konfiguraci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane ukončit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundeinstellungen von Corvane verändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarovnat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster überlappend anordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit hlášení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobrazit jako text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane CZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevrít použitý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vzhled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Okno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazat seznam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;prázdný&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte adresář:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otevřít lze jen soubory vozidel (*.eng, *.wag). Neotevřeno:
%1</source>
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
    <name>TFrmViewRange</name>
    <message>
        <source> Dosah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zobrazovač</source>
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
    <name>TPageRow</name>
    <message>
        <source>Obecná nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlak brzd. válce pro max. brzdnou sílu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netěsnost brzdového zařízení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ax. rychlost &apos;Zabržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;x. rychlost &apos;Odbržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max. brzdná síla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nárůst tlaku v zásobníku při +1 psi ve vedeníg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Střední tlak brzd. válce před odpojením stroje:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlobrzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlobrzda &apos;Zabržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlobrzda &apos;Odbržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. hodnota &apos;Zabržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. hodnota &apos;Odbržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpojení stroje brzděním </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruční brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Počet kroků ovladače ruč. brzdy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řadič zpět. chodu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost pro pomalé uvolnění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trojcestný ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obj. poměr - brzd. válec/pomocná brzda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomocná brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max. plnění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netěsnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouzová brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max. tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kapacita:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plnění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Obj. poměr Nouzová/Pomocná brzda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost vypouštění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozdělovač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimální nutný tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max. tlak v pom. brzdě:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tlak v nouzové brzdě:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rychlost &apos;Zabržděno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost &apos;Uvolněno&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poměr regulace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normální tlak při úplném uvolnění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Brzdný systém </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP Brzdy|ECP Brzdy|Tlakovzdušné potrubí|Podtlakové potrubí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil (3 stavový)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil (4 stavový)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Třícestný ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stupňovitý třícestný ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brzdový rozdělovač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-okruhové tlakovzdušné brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovladač loko brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinovaný Jízda/Brzda ovladač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezávislá loko brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezávislá loko brzda (Pára)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automat. dyn. brzda kombinovaná s vlakovou brzdou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuhost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malé zatížení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximální zatížení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlumení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délka v klidu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Střed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rádius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úhel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Typ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tyč|Automatické|Řetěz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. zatížení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speciální typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. rychlost nárazu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pevné spřáhlo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vůz má rozdílné přední a zadní spřáhlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tuhost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tlumení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;max. zatížení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Délka v klidu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vzít data ze spřáhla 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Válce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet válců:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdvih:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Průměr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efektivita:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efektivita při otevřených válcích:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autom. přepočet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ovládání uzávěrů válců </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatické|ruční</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pojistný ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Množství páry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance tlaku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výfuk (Všechny údaje v m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchozí množství:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. množství:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počáteční množství kouře:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. množství kouře:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Přenos síly </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elektrický|hydraulický|mechanický</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. tlak oleje:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. teplota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost pro nejlepší účinnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohonná látka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objem nádrží:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximální náplň:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotřeba v klidu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotřeba na max. výkon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otáčky motoru (v U/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naprázdno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plné zatížení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ztlumený:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. změna za sec.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stupně</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Motorová brzda </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>žádná|na stupeň #|všechny stupně</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poruchovost při překr. rychlosti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reakce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síla naprázdno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Řazení </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruční|automatické</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické řazení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poměr řazení nahoru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poměr řazení dolů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet (Wagon):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poháněná:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepoháněná:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet (Engine):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Součinitel tření</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prokluz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normální:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S pískem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rezervováno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Třecí síla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vykolejení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. výškový rozdíl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. síla vykolejení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. síla nárazu dvou vozů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max. náklon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-Blok-System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompresor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výkon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plnící poměr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejnižší tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotřeba páry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zásobník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejmenší tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. objem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotřeba vzduchu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimální zkoušený tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. tlak brzd. potrubí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Typ kompresoru </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elektrický|mechanický</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpoždění dyn. brzdy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. brzdná síla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. proud:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. tlak v brzdovém válci loko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polohy ovládací páky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické vypínání:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. použitelná rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejlepší účinek při:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počátek působení při:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slábnutí účinku začíná při:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinek končí při:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinek na konci:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent nad nejlepším účinkem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent pod nejlepším účinkem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. poměr &apos;Brždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. poměr &apos;Odbrždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min. tlak systému:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. tlak systému:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min. snížení tlaku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snížení tlaku při &apos;Plném brždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. poměr při &apos;Odbrždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas do nové účinnosti brzd po odbrždění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Ovladač brzd&apos;-Exponent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automat. proporcionalní Loko brzda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. poměr &apos;Rychlé odbrždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. pokles tlaku při normálním brždění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinek přepnutí Vlaková - Loko brzda:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Brzdový systém </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP brzdy|ECP brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. poměr &apos;Brždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. poměr &apos;Odbrždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. tlak systému:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. tlak systému:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. pokles tlaku:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokles tlaku při &apos;Plné brzdy&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. poměr při &apos;Odbrždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas do nové účinnosti po nouzové brzdě:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. pokles tlaku při normálním brždění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;DirectControl&apos;-Exponent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. poměr &apos;Rychlé odbrždění&apos;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podtlakové brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výkon malého sacího čerpadla při max. tlaku kotle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotřeba páry malého sacího čerpadla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotřeba páry velkého sacího čerpadla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min tlak v kotli pro max. podtlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podtlaková čerpadla k dispozici:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. výkon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. síla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. trvalá síla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas do dosažení max. síly:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejvyšší rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Písek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. doba:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obsluha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houkačka zapíná zvon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačítko bdělosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čítač 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čítač 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovl. rychlosti|Dynamická br.|Vlaková br.|Nezávislá br.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypnutí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řadící stupně:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zachov. hodnoty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypočítat Krok/Rozsah </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovládání</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plnící hrdlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animovaný náklad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poč. hodnota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kon. hodnota:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapacita-pasažérů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topeniště</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energ. využitelnost uhlí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet kroků zvlhčovače:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. hmotnost plamenů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideální hmotnost plamenů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhlí na lopatu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přehřívač:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinnost plamenů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Běžná spotřeba uhlí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reakčnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. vývin páry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. objem vody:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výška vodoměru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topič</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. rychlost topení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. trvalá rychl. topení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přírůstek kondice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ztráta kondice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nárůst energie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ztráta energie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výhřevnost uhlí/1lb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanický topič:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmychadlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. efekt dmychadla:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.spotřeba páry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velikost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. tlak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. hladina vody:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. hladina vody:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Násobitel plnění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plnění při minimálním nastavení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Typ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čerstvá pára|Odpadní pára</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventil #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interiér:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvuk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozice hlavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vpravo (-)/vlevo (+):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dolů (-)/nahoru (+):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dozadu (-)/dopředu (+):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omezní pohybu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dolů/nahoru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vzad/vpřed.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náklon hlavy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchozí nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vzad (-)/vpřed (+):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>náklon hlavy vpr./vl.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |vypnuto|tlumená|dálková|tlum+dálk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |v soupravě|první|poslední|prvni pro rev.|posledni pro rev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |vypnuto|zapnuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |počítač|hráč</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |den|noc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |jasno|déšť|sníh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignoruj |vpředu|vzadu|obě</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Svítí když..: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas (v sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranční meze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciováno ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vynulovat při...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spouštění:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trvání alarmu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prodleva po nulování:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doba alarmu při překročení rychlosti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doběh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Náběh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Překročení maximální přípustné rychlosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost vyšší než..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proud vyšší než</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nižší tlaK v hlavním brzdovém válci než</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otáčky motoru vyšší než</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stání</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovladač rychlosti &apos;0&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řadič směru &apos;neutral&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volnoběh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odbržděno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plné brzdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamická brzda &apos;vypnuto&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamická brzda &apos;zapnuto&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stisk Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potlačení resetu monitorem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypnutí proudu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypnutí stroje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Typ vozidla </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokomotiva|Nákladní vúz|Osobní vůz|Tendr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Typ pohonu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parní|Diesel|Elektrický</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Název:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagon-Zvuk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loko-Zvuk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kabina:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žádné speciální znaky nejsou povoleny! MSTS jinak ztuhne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jako standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozměry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Střed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Těžiště</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-- Střed vozu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setrvačnost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-- Velikost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení ventilu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinek otevření hlavního ventilu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinek otevření regulačního ventilu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent regulačního ventilu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výchozí poloha 2. ventilu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent 2. ventilu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dopředu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dozadu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejmenší nastavení:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Typ ventilu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jednokanálový-ventil|Dvoukanálový-Ventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tendr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tendr nezbytný:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapacita uhlí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapacita vody:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kouř/Vývin páry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. vývin kouře:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koeficient vývinu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Množ. kouře na jedn. uhlí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. úbytek vývinu kouře:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalování kouře:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Běžná spotřeba páry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. tlak horké páry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vodní sběrač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. rychlost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odolnost sběrače:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. rychl. čerpání:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zpětný plamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selhání injektoru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor úbytku výkonu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snížení zpět. plamene otevřením válců:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvýšení úbytku vody:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teplota ohně:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Množství ohně:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Množství vody v kotli:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlak kotle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zásoba vody v tendru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhlí v tendru:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Množství kouře:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stav plamenů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kvalita uhlí:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svítí když..:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlainView</name>
    <message>
        <source>Hlášení</source>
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
