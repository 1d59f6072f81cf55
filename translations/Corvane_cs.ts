<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>ChartModule</name>
    <message>
        <source>Knihovnu grafů %1 nelze načíst: %2</source>
        <translation>Knihovnu grafů %1 nelze načíst: %2</translation>
    </message>
</context>
<context>
    <name>EngineControllers</name>
    <message>
        <source>Advance warning system button</source>
        <translation>Tlačítko výstražného systému (AWS)</translation>
    </message>
    <message>
        <source>Bail off button</source>
        <translation>Tlačítko odbrzdění lokomotivy</translation>
    </message>
    <message>
        <source>Bell toggle button</source>
        <translation>Přepínač zvonu</translation>
    </message>
    <message>
        <source>Blower</source>
        <translation>Dmychadlo</translation>
    </message>
    <message>
        <source>Dynamic Brake</source>
        <translation>Dynamická brzda</translation>
    </message>
    <message>
        <source>Engine Brake</source>
        <translation>Lokomotivní brzda</translation>
    </message>
    <message>
        <source>Hand Brake</source>
        <translation>Ruční brzda</translation>
    </message>
    <message>
        <source>Train Brake</source>
        <translation>Vlaková brzda</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Ovladač výkonu</translation>
    </message>
    <message>
        <source>Combined Controller</source>
        <translation>Kombinovaný ovladač</translation>
    </message>
    <message>
        <source>Reverser</source>
        <translation>Řadič směru</translation>
    </message>
    <message>
        <source>Cylinder Cock Lever</source>
        <translation>Páka odvodňovačů válců</translation>
    </message>
    <message>
        <source>Dampers (front)</source>
        <translation>Klapky (přední)</translation>
    </message>
    <message>
        <source>Dampers (back)</source>
        <translation>Klapky (zadní)</translation>
    </message>
    <message>
        <source>Emergency stop button</source>
        <translation>Tlačítko nouzového zastavení</translation>
    </message>
    <message>
        <source>Emergency stop reset button</source>
        <translation>Tlačítko zrušení nouzového zastavení</translation>
    </message>
    <message>
        <source>Engine braking button</source>
        <translation>Tlačítko brzdění motorem</translation>
    </message>
    <message>
        <source>Firebox Doors</source>
        <translation>Dvířka topeniště</translation>
    </message>
    <message>
        <source>Gear lever</source>
        <translation>Řadicí páka</translation>
    </message>
    <message>
        <source>Headlights</source>
        <translation>Reflektory</translation>
    </message>
    <message>
        <source>Steam Heat Pressure</source>
        <translation>Tlak parního topení</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Houkačka</translation>
    </message>
    <message>
        <source>Steam Injector 1</source>
        <translation>Parní injektor 1</translation>
    </message>
    <message>
        <source>Water Injector 1</source>
        <translation>Vodní injektor 1</translation>
    </message>
    <message>
        <source>Steam Injector 2</source>
        <translation>Parní injektor 2</translation>
    </message>
    <message>
        <source>Water Injector 2</source>
        <translation>Vodní injektor 2</translation>
    </message>
    <message>
        <source>Pantograph</source>
        <translation>Sběrač</translation>
    </message>
    <message>
        <source>Regulator</source>
        <translation>Regulátor</translation>
    </message>
    <message>
        <source>Sanders</source>
        <translation>Pískovače</translation>
    </message>
    <message>
        <source>Shovelling Rate</source>
        <translation>Rychlost přikládání</translation>
    </message>
    <message>
        <source>Simple control</source>
        <translation>Jednoduchý ovladač</translation>
    </message>
    <message>
        <source>Small Ejector or Compressor</source>
        <translation>Malé sací čerpadlo nebo kompresor</translation>
    </message>
    <message>
        <source>Taillights</source>
        <translation>Koncová světla</translation>
    </message>
    <message>
        <source>Alerter Reset Button</source>
        <translation>Tlačítko bdělosti</translation>
    </message>
    <message>
        <source>Water Scoop</source>
        <translation>Vodní sběrač</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Píšťala</translation>
    </message>
    <message>
        <source>HighLowAcceleration</source>
        <translation>Vysoké/nízké zrychlení</translation>
    </message>
    <message>
        <source>Wipers</source>
        <translation>Stěrače</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Division by zero</source>
        <translation>Dělení nulou</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; není platné desetinné číslo</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>&apos;$%1&apos; není platné celé číslo</translation>
    </message>
    <message>
        <source>Can&apos;t convert from &lt;%1&gt; to &lt;%2&gt;</source>
        <translation>Nelze převést z &lt;%1&gt; na &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Invalid number &lt;%1&gt;</source>
        <translation>Neplatné číslo &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Formula nested too deeply</source>
        <translation>Vzorec je vnořen příliš hluboko</translation>
    </message>
    <message>
        <source>Unsupported measure arithmetic</source>
        <translation>Nepodporovaný výpočet s jednotkami</translation>
    </message>
</context>
<context>
    <name>FreightTypes</name>
    <message>
        <source>Zrní</source>
        <translation>Zrní</translation>
    </message>
    <message>
        <source>Uhlí</source>
        <translation>Uhlí</translation>
    </message>
    <message>
        <source>Štěrk</source>
        <translation>Štěrk</translation>
    </message>
    <message>
        <source>Písek</source>
        <translation>Písek</translation>
    </message>
    <message>
        <source>Voda</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>Nafta</source>
        <translation>Nafta</translation>
    </message>
    <message>
        <source>Pošta</source>
        <translation>Pošta</translation>
    </message>
</context>
<context>
    <name>OrtsParams</name>
    <message>
        <source>ovladač: min max krok výchozí NumNotches ( … )</source>
        <translation>ovladač: min max krok výchozí NumNotches ( … )</translation>
    </message>
    <message>
        <source>dvě síly (N, kN, lbf)</source>
        <translation>dvě síly (N, kN, lbf)</translation>
    </message>
    <message>
        <source>dvě vzdálenosti (m, cm, mm, in)</source>
        <translation>dvě vzdálenosti (m, cm, mm, in)</translation>
    </message>
    <message>
        <source>síla (N, lbf)</source>
        <translation>síla (N, lbf)</translation>
    </message>
    <message>
        <source>síla na rychlost (N/m/s, lbf/mph)</source>
        <translation>síla na rychlost (N/m/s, lbf/mph)</translation>
    </message>
    <message>
        <source>síla na čtverec rychlosti (N/(m/s)^2, lbf/mph^2)</source>
        <translation>síla na čtverec rychlosti (N/(m/s)^2, lbf/mph^2)</translation>
    </message>
    <message>
        <source>Roller, Friction nebo Low</source>
        <translation>Roller, Friction nebo Low</translation>
    </message>
    <message>
        <source>rychlost (m/s, km/h, mph)</source>
        <translation>rychlost (m/s, km/h, mph)</translation>
    </message>
    <message>
        <source>vzdálenost (m, mm, in)</source>
        <translation>vzdálenost (m, mm, in)</translation>
    </message>
    <message>
        <source>vzdálenost (m, ft, in)</source>
        <translation>vzdálenost (m, ft, in)</translation>
    </message>
    <message>
        <source>vzdálenost (in, m)</source>
        <translation>vzdálenost (in, m)</translation>
    </message>
    <message>
        <source>vzdálenost (m, ft)</source>
        <translation>vzdálenost (m, ft)</translation>
    </message>
    <message>
        <source>počet náprav</source>
        <translation>počet náprav</translation>
    </message>
    <message>
        <source>počet podvozků</source>
        <translation>počet podvozků</translation>
    </message>
    <message>
        <source>blok: ORTSCurtius_Kniffler ( A B C D ), ORTSSlipWarningThreshold ( % ), Wheelset ( … )</source>
        <translation>blok: ORTSCurtius_Kniffler ( A B C D ), ORTSSlipWarningThreshold ( % ), Wheelset ( … )</translation>
    </message>
    <message>
        <source>blok: Pantograph ( Delay ( s ) ) pro každý sběrač</source>
        <translation>blok: Pantograph ( Delay ( s ) ) pro každý sběrač</translation>
    </message>
    <message>
        <source>hmotnost (kg, lb)</source>
        <translation>hmotnost (kg, lb)</translation>
    </message>
    <message>
        <source>tabulka: rychlost (km/h) a součinitel tření</source>
        <translation>tabulka: rychlost (km/h) a součinitel tření</translation>
    </message>
    <message>
        <source>změna tlaku (psi/s, bar/min)</source>
        <translation>změna tlaku (psi/s, bar/min)</translation>
    </message>
    <message>
        <source>změna tlaku (psi/s, bar/s)</source>
        <translation>změna tlaku (psi/s, bar/s)</translation>
    </message>
    <message>
        <source>0 nebo 1</source>
        <translation>0 nebo 1</translation>
    </message>
    <message>
        <source>HeatingBoiler nebo Heated</source>
        <translation>HeatingBoiler nebo Heated</translation>
    </message>
    <message>
        <source>podíl (0 až 1)</source>
        <translation>podíl (0 až 1)</translation>
    </message>
    <message>
        <source>teplota (degC)</source>
        <translation>teplota (degC)</translation>
    </message>
    <message>
        <source>součinitel</source>
        <translation>součinitel</translation>
    </message>
    <message>
        <source>vzdálenost (in, mm)</source>
        <translation>vzdálenost (in, mm)</translation>
    </message>
    <message>
        <source>tabulka: pára (lb/h) a voda (g-uk/h)</source>
        <translation>tabulka: pára (lb/h) a voda (g-uk/h)</translation>
    </message>
    <message>
        <source>tabulka: pára (lb/h) a palivo (g-uk/h)</source>
        <translation>tabulka: pára (lb/h) a palivo (g-uk/h)</translation>
    </message>
    <message>
        <source>objem (g-uk, l)</source>
        <translation>objem (g-uk, l)</translation>
    </message>
    <message>
        <source>soubor skriptu (.cs)</source>
        <translation>soubor skriptu (.cs)</translation>
    </message>
    <message>
        <source>soubor parametrů (.ini)</source>
        <translation>soubor parametrů (.ini)</translation>
    </message>
    <message>
        <source>soubor zvuků (.sms)</source>
        <translation>soubor zvuků (.sms)</translation>
    </message>
    <message>
        <source>Manual nebo soubor skriptu (.cs)</source>
        <translation>Manual nebo soubor skriptu (.cs)</translation>
    </message>
    <message>
        <source>čas (s)</source>
        <translation>čas (s)</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>počet hnacích náprav</source>
        <translation>počet hnacích náprav</translation>
    </message>
    <message>
        <source>hmotnost (kg, t, lb)</source>
        <translation>hmotnost (kg, t, lb)</translation>
    </message>
    <message>
        <source>úhly klik (rad, deg)</source>
        <translation>úhly klik (rad, deg)</translation>
    </message>
    <message>
        <source>tabulky: regulátor (0 až 1), rychlost (m/s) a síla (N)</source>
        <translation>tabulky: regulátor (0 až 1), rychlost (m/s) a síla (N)</translation>
    </message>
    <message>
        <source>tabulka: rychlost (m/s) a síla (N)</source>
        <translation>tabulka: rychlost (m/s) a síla (N)</translation>
    </message>
    <message>
        <source>blok: počet motorů a Diesel ( … ) pro každý</source>
        <translation>blok: počet motorů a Diesel ( … ) pro každý</translation>
    </message>
    <message>
        <source>výkon (W, kW, hp)</source>
        <translation>výkon (W, kW, hp)</translation>
    </message>
    <message>
        <source>otáčky za minutu</source>
        <translation>otáčky za minutu</translation>
    </message>
    <message>
        <source>Mechanic nebo Electric</source>
        <translation>Mechanic nebo Electric</translation>
    </message>
    <message>
        <source>A, B nebo C</source>
        <translation>A, B nebo C</translation>
    </message>
    <message>
        <source>Friction, Fluid nebo Scoop</source>
        <translation>Friction, Fluid nebo Scoop</translation>
    </message>
    <message>
        <source>síla pro každý převodový stupeň (N, kN, lbf)</source>
        <translation>síla pro každý převodový stupeň (N, kN, lbf)</translation>
    </message>
    <message>
        <source>Simple, Compound nebo Geared</source>
        <translation>Simple, Compound nebo Geared</translation>
    </message>
    <message>
        <source>Saturated nebo Superheated</source>
        <translation>Saturated nebo Superheated</translation>
    </message>
    <message>
        <source>plocha (ft^2, m^2)</source>
        <translation>plocha (ft^2, m^2)</translation>
    </message>
    <message>
        <source>výhřevnost (btu/lb, kJ/kg)</source>
        <translation>výhřevnost (btu/lb, kJ/kg)</translation>
    </message>
    <message>
        <source>hmotnostní tok (lb/h, kg/h)</source>
        <translation>hmotnostní tok (lb/h, kg/h)</translation>
    </message>
    <message>
        <source>součinitel (0,7 až 0,85)</source>
        <translation>součinitel (0,7 až 0,85)</translation>
    </message>
    <message>
        <source>převodové poměry</source>
        <translation>převodové poměry</translation>
    </message>
    <message>
        <source>zdvihy pístu za minutu</source>
        <translation>zdvihy pístu za minutu</translation>
    </message>
    <message>
        <source>podíl (méně než 1)</source>
        <translation>podíl (méně než 1)</translation>
    </message>
    <message>
        <source>součinitel vedení tepla (BTU/(ft^2·h)/(in/°F))</source>
        <translation>součinitel vedení tepla (BTU/(ft^2·h)/(in/°F))</translation>
    </message>
    <message>
        <source>tabulka</source>
        <translation>tabulka</translation>
    </message>
    <message>
        <source>podíl zdvihu</source>
        <translation>podíl zdvihu</translation>
    </message>
    <message>
        <source>podíl</source>
        <translation>podíl</translation>
    </message>
    <message>
        <source>změna tlaku (psi/s)</source>
        <translation>změna tlaku (psi/s)</translation>
    </message>
</context>
<context>
    <name>ResString</name>
    <message>
        <source>Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny.</source>
        <translation>Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny.</translation>
    </message>
    <message>
        <source>   Navigační lišta</source>
        <translation>   Navigační lišta</translation>
    </message>
    <message>
        <source> Hledat </source>
        <translation> Hledat </translation>
    </message>
    <message>
        <source>&amp;Hledej</source>
        <translation>&amp;Hledej</translation>
    </message>
    <message>
        <source>Jenom na popředí</source>
        <translation>Jenom na popředí</translation>
    </message>
    <message>
        <source>Nebyl nalezen žádný parametr.</source>
        <translation>Nebyl nalezen žádný parametr.</translation>
    </message>
    <message>
        <source>Výsledky hledání</source>
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Vyhledávání &lt;%s&gt; zjistilo %d výskyt(ů)</source>
        <translation>Vyhledávání &lt;%s&gt; zjistilo %d výskyt(ů)</translation>
    </message>
    <message>
        <source>Výsledky %d až %d</source>
        <translation>Výsledky %d až %d</translation>
    </message>
    <message>
        <source>Na popředí</source>
        <translation>Na popředí</translation>
    </message>
    <message>
        <source>Typ vozidla/Data</source>
        <translation>Typ vozidla/Data</translation>
    </message>
    <message>
        <source>Fyz. veličiny</source>
        <translation>Fyz. veličiny</translation>
    </message>
    <message>
        <source>Podvozek</source>
        <translation>Podvozek</translation>
    </message>
    <message>
        <source>Spřáhla/Nárazníky</source>
        <translation>Spřáhla/Nárazníky</translation>
    </message>
    <message>
        <source>1. spřáhlo</source>
        <translation>1. spřáhlo</translation>
    </message>
    <message>
        <source>2. spřáhlo</source>
        <translation>2. spřáhlo</translation>
    </message>
    <message>
        <source>Nárazník</source>
        <translation>Nárazník</translation>
    </message>
    <message>
        <source>Náklad/Náplně</source>
        <translation>Náklad/Náplně</translation>
    </message>
    <message>
        <source>Interiér</source>
        <translation>Interiér</translation>
    </message>
    <message>
        <source>Světla</source>
        <translation>Světla</translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation>Brzdy</translation>
    </message>
    <message>
        <source>Brzdový systém</source>
        <translation>Brzdový systém</translation>
    </message>
    <message>
        <source>Brzdící ústrojí</source>
        <translation>Brzdící ústrojí</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Podtlaková brzda</source>
        <translation>Podtlaková brzda</translation>
    </message>
    <message>
        <source>Tlaková brzda</source>
        <translation>Tlaková brzda</translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation>Vlaková brzda</translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation>Lokomotivní brzda</translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation>Dynamická brzda</translation>
    </message>
    <message>
        <source>Lokomotiva</source>
        <translation>Lokomotiva</translation>
    </message>
    <message>
        <source>Ovladač</source>
        <translation>Ovladač</translation>
    </message>
    <message>
        <source>Monitorování</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Parní loko</source>
        <translation>Parní loko</translation>
    </message>
    <message>
        <source>Topeniště/Kotel</source>
        <translation>Topeniště/Kotel</translation>
    </message>
    <message>
        <source>Válec/Pojistný ventil</source>
        <translation>Válec/Pojistný ventil</translation>
    </message>
    <message>
        <source>Parní injektor/Dmychadlo</source>
        <translation>Parní injektor/Dmychadlo</translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation>Regulátor rychlosti</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Proměnné</source>
        <translation>Proměnné</translation>
    </message>
    <message>
        <source>Motorová loko</source>
        <translation>Motorová loko</translation>
    </message>
    <message>
        <source>Převodovka</source>
        <translation>Převodovka</translation>
    </message>
    <message>
        <source>Popis/Ovládání</source>
        <translation>Popis/Ovládání</translation>
    </message>
    <message>
        <source>Open Rails</source>
        <translation>Open Rails</translation>
    </message>
</context>
<context>
    <name>RunCorvane</name>
    <message>
        <source>Editor souborů vozidel Microsoft Train Simulatoru (vozy *.wag, lokomotivy *.eng).</source>
        <translation>Editor souborů vozidel Microsoft Train Simulatoru (vozy *.wag, lokomotivy *.eng).</translation>
    </message>
    <message>
        <source>Soubory vozidel, které se otevřou.</source>
        <translation>Soubory vozidel, které se otevřou.</translation>
    </message>
</context>
<context>
    <name>TACEGraphic</name>
    <message>
        <source>ACEGraphic: Clipboard-Operationen sind nicht erlaubt</source>
        <translation>ACEGraphic: operace se schránkou nejsou dovoleny</translation>
    </message>
    <message>
        <source>ACEGraphic: Datei %1 kann nicht gelesen werden. [%2]</source>
        <translation>ACEGraphic: soubor %1 nelze přečíst. [%2]</translation>
    </message>
    <message>
        <source>ACEGraphic: Datei kann nicht gelesen werden.</source>
        <translation>ACEGraphic: soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>ACEGraphic: Speichern ist nicht erlaubt</source>
        <translation>ACEGraphic: ukládání není dovoleno</translation>
    </message>
    <message>
        <source>ACE-Grafikdateien (*.ace)|*.ace</source>
        <translation>Textury ACE (*.ace)|*.ace</translation>
    </message>
    <message>
        <source>ACE-Grafikdateien</source>
        <translation>Textury ACE</translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Poděkování autorům knihovny zlib, na které stojí textury ACE:</source>
        <translation>Poděkování autorům knihovny zlib, na které stojí textury ACE:</translation>
    </message>
    <message>
        <source>Tento program je svobodný software, šířený podle GNU General Public License v naději, že bude užitečný, avšak BEZ JAKÉKOLIV ZÁRUKY.</source>
        <translation>Tento program je svobodný software, šířený podle GNU General Public License v naději, že bude užitečný, avšak BEZ JAKÉKOLIV ZÁRUKY.</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Číst GPL</source>
        <translation>Číst GPL</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TAlphaColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>&amp;Alpha:</source>
        <translation>&amp;Alfa:</translation>
    </message>
</context>
<context>
    <name>TDlgOptions</name>
    <message>
        <source>Klikněte pravou myší na jednotku, a zvolte jinou.</source>
        <translation>Klikněte pravým tlačítkem myši na jednotku a zvolte jinou.</translation>
    </message>
    <message>
        <source>&amp;Velikost/Délka:</source>
        <translation>&amp;Velikost/Délka:</translation>
    </message>
    <message>
        <source>&amp;Tlak:</source>
        <translation>&amp;Tlak:</translation>
    </message>
    <message>
        <source>Rychlost:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>&amp;Objem:</source>
        <translation>&amp;Objem:</translation>
    </message>
    <message>
        <source>&amp;Síla:</source>
        <translation>&amp;Síla:</translation>
    </message>
    <message>
        <source>&amp;Výkon:</source>
        <translation>&amp;Výkon:</translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation>Hmotnost:</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Jednotky</source>
        <translation>&amp;Jednotky</translation>
    </message>
    <message>
        <source>&amp;Volba jazyka</source>
        <translation>&amp;Volba jazyka</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Určete, v kterém adresáři má být vagón/lokomotiva vytvořen:</source>
        <translation>Určete, v kterém adresáři má být vagón/lokomotiva vytvořen:</translation>
    </message>
    <message>
        <source>v Trainset-adresáři MSTS:</source>
        <translation>v Trainset-adresáři MSTS:</translation>
    </message>
    <message>
        <source>v adresáři:</source>
        <translation>v adresáři:</translation>
    </message>
    <message>
        <source>ptát se pokaždé</source>
        <translation>ptát se pokaždé</translation>
    </message>
    <message>
        <source>Vyberte co se má udělat se zvukovými soubory na kterése odkazuje konfigurační soubor:</source>
        <translation>Vyberte, co se má udělat se zvukovými soubory, na které se odkazuje konfigurační soubor:</translation>
    </message>
    <message>
        <source>automaticky kopírovat data do Sound-adresáře</source>
        <translation>automaticky kopírovat data do Sound-adresáře</translation>
    </message>
    <message>
        <source>data nekopírovat, nastavit odkaz</source>
        <translation>data nekopírovat, nastavit odkaz</translation>
    </message>
    <message>
        <source>Zvolte upřednostňované jednotky pro každou kategorii:</source>
        <translation>Zvolte upřednostňované jednotky pro každou kategorii:</translation>
    </message>
    <message>
        <source>Zpět na standadní</source>
        <translation>Zpět na standardní</translation>
    </message>
    <message>
        <source>Zvolte váš jazyk:</source>
        <translation>Zvolte váš jazyk:</translation>
    </message>
    <message>
        <source>Aktivovat</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>Musíte Corvane ukončit a znovu otevřít, aby se nový jazyk aktivoval.</source>
        <translation>Musíte Corvane ukončit a znovu otevřít, aby se nový jazyk aktivoval.</translation>
    </message>
    <message>
        <source>Wählen Sie einen Ordner:</source>
        <translation>Vyberte adresář:</translation>
    </message>
    <message>
        <source>Ukládání</source>
        <translation>Ukládání</translation>
    </message>
    <message>
        <source>zachovat text souboru, změnit jen upravené hodnoty</source>
        <translation>zachovat text souboru, změnit jen upravené hodnoty</translation>
    </message>
    <message>
        <source>přepsat celý soubor v pořadí simulátoru</source>
        <translation>přepsat celý soubor v pořadí simulátoru</translation>
    </message>
    <message>
        <source>Musíte zadat platnou cestu nebo vybrat «ptát se pokaždé»</source>
        <translation>Musíte zadat platnou cestu nebo vybrat «ptát se pokaždé»</translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>%1 [schreibgeschützt]</source>
        <translation>%1 [pouze pro čtení]</translation>
    </message>
    <message>
        <source>(Řádek %1): </source>
        <translation>(Řádek %1): </translation>
    </message>
    <message>
        <source>[Chyba] </source>
        <translation>[Chyba] </translation>
    </message>
    <message>
        <source>[Varování] </source>
        <translation>[Varování] </translation>
    </message>
</context>
<context>
    <name>TEditActions</name>
    <message>
        <source>&amp;Úpravy</source>
        <translation>&amp;Úpravy</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Zpět: %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Znovu: %1</source>
        <translation>Znovu: %1</translation>
    </message>
</context>
<context>
    <name>TEngDocument</name>
    <message>
        <source>Wagon-Sekce ocekavana. </source>
        <translation>Očekávána sekce Wagon. </translation>
    </message>
    <message>
        <source>[Chyba]  (Radek %1): «(» ocekavan, ale  «%2» naleyeno.</source>
        <translation>[Chyba] (Řádek %1): Očekávána «(», ale nalezeno «%2».</translation>
    </message>
    <message>
        <source>%1 Svetel ocekavano, ale  %2 Svetel nalezeno. </source>
        <translation>Očekáváno %1 světel, ale nalezeno %2 světel. </translation>
    </message>
    <message>
        <source>Engine-Sekce ocekavana. </source>
        <translation>Očekávána sekce Engine. </translation>
    </message>
    <message>
        <source>Nalezena prebytecn&#xa0; hodnota.  </source>
        <translation>Nalezena přebytečná hodnota.  </translation>
    </message>
    <message>
        <source>Unerwartetes Dateiende.</source>
        <translation>Neočekávaný konec souboru.</translation>
    </message>
    <message>
        <source>«%1» ist nicht zulässig innerhalb von «%2».</source>
        <translation>«%1» není přípustné uvnitř «%2».</translation>
    </message>
    <message>
        <source>%1: «)» ocekavan, ale  «%2» nalezen. </source>
        <translation>%1: Očekávána «)», ale nalezeno «%2». </translation>
    </message>
    <message>
        <source>%1: Ciselna hodnota ocekavana, ale  «%2» nalezena.</source>
        <translation>%1: Očekávána číselná hodnota, ale nalezeno «%2».</translation>
    </message>
    <message>
        <source>%1: Ungültige Maßeinheit «%2».</source>
        <translation>%1: Neplatná jednotka «%2».</translation>
    </message>
    <message>
        <source>%1: Ungültige Maßeinheit.</source>
        <translation>%1: Neplatná jednotka.</translation>
    </message>
    <message>
        <source>%1 Verwende Standard «%2» stattdessen.</source>
        <translation>%1 Místo ní se použije výchozí «%2».</translation>
    </message>
    <message>
        <source>%1: Ungültiges Element «%2»</source>
        <translation>%1: Neplatný prvek «%2»</translation>
    </message>
    <message>
        <source>Byly zmeneny data &apos;%1&apos; souboru &quot;pouze pro ctení&quot;. Ulozte pod jiným názvem. Zvolíte li «Ignorovat», budou zmnny ztraceny.</source>
        <translation>Data souboru &apos;%1&apos; „pouze pro čtení“ byla změněna. Uložte je pod jiným názvem. Zvolíte-li «Ignorovat», změny budou ztraceny.</translation>
    </message>
    <message>
        <source>Mají být změny v &apos;%1&apos; uloženy?</source>
        <translation>Mají být změny v &apos;%1&apos; uloženy?</translation>
    </message>
    <message>
        <source>Nečitelný text: %1 znaků nelze přečíst.</source>
        <translation>Nečitelný text: %1 znaků nelze přečíst.</translation>
    </message>
    <message>
        <source>Soubor &apos;%1&apos; se nepodařilo přečíst celý: %2 řádků nebylo možno přečíst (%3 chyb). Uložením se tento obsah ztratí. Přesto uložit?</source>
        <translation>Soubor &apos;%1&apos; se nepodařilo přečíst celý: %2 řádků nebylo možné přečíst (%3 chyb). Uložením se tento obsah ztratí. Přesto uložit?</translation>
    </message>
    <message>
        <source>Nalezena prebytecn&#xa0; hodnota.  «%1»</source>
        <translation>Nalezena přebytečná hodnota.  «%1»</translation>
    </message>
    <message>
        <source>«include» bez cesty k souboru.</source>
        <translation>«include» bez cesty k souboru.</translation>
    </message>
    <message>
        <source>Soubor «%1» vkládá sám sebe (vkládání se zacyklilo).</source>
        <translation>Soubor «%1» vkládá sám sebe (vkládání se zacyklilo).</translation>
    </message>
    <message>
        <source>Vložené soubory jsou vnořeny hlouběji než %1 úrovní: «%2».</source>
        <translation>Vložené soubory jsou vnořeny hlouběji než %1 úrovní: «%2».</translation>
    </message>
    <message>
        <source>Vložený soubor «%1» nebyl nalezen.</source>
        <translation>Vložený soubor «%1» nebyl nalezen.</translation>
    </message>
    <message>
        <source>Vložený soubor «%1»: %2</source>
        <translation>Vložený soubor «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» je parametr Open Rails.</source>
        <translation>«%1» je parametr Open Rails.</translation>
    </message>
    <message>
        <source>%1 (doplňuje %2)</source>
        <translation>%1 (doplňuje %2)</translation>
    </message>
    <message>
        <source>«%1» nastavuje jen vložený soubor «%2»; vkládající soubor ho nemůže vymazat, a tak zůstává.</source>
        <translation>«%1» nastavuje jen vložený soubor «%2»; vkládající soubor ho nemůže vymazat, a tak zůstává.</translation>
    </message>
    <message>
        <source>Světlo «%1» nemá žádný stav, simulátor ho neukáže.</source>
        <translation>Světlo «%1» nemá žádný stav, simulátor ho neukáže.</translation>
    </message>
    <message>
        <source>Světla bez stavu simulátor neukáže: %1. Přesto uložit?</source>
        <translation>Světla bez stavu simulátor neukáže: %1. Přesto uložit?</translation>
    </message>
</context>
<context>
    <name>TEngViewOpenRails</name>
    <message>
        <source>Blok</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>TFrictionGrid</name>
    <message>
        <source>gerade</source>
        <translation>rovně</translation>
    </message>
    <message>
        <source>seitlich</source>
        <translation>bočně</translation>
    </message>
</context>
<context>
    <name>TFrmAdjustFriction</name>
    <message>
        <source>Nastavení třecí síly</source>
        <translation>Nastavení třecí síly</translation>
    </message>
    <message>
        <source>Rychlost v mph</source>
        <translation>Rychlost v mph</translation>
    </message>
    <message>
        <source>Síla v N</source>
        <translation>Síla v N</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Rychlost v </source>
        <translation>Rychlost v </translation>
    </message>
    <message>
        <source>Síla v kN</source>
        <translation>Síla v kN</translation>
    </message>
</context>
<context>
    <name>TFrmBrakeForceCalculator</name>
    <message>
        <source>Výpočet brzdné síly</source>
        <translation>Výpočet brzdné síly</translation>
    </message>
    <message>
        <source> Zadání </source>
        <translation> Zadání </translation>
    </message>
    <message>
        <source>Max. rychlost:</source>
        <translation>Max. rychlost:</translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation>Hmotnost:</translation>
    </message>
    <message>
        <source> Odhad brzdné dráhy </source>
        <translation> Odhad brzdné dráhy </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Výsledky </source>
        <translation> Výsledky </translation>
    </message>
    <message>
        <source>Nutná brzdná síla:</source>
        <translation>Nutná brzdná síla:</translation>
    </message>
    <message>
        <source>Brzdné zpomalení:</source>
        <translation>Brzdné zpomalení:</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>Čas do zastavení:</source>
        <translation>Čas do zastavení:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TFrmCalc1</name>
    <message>
        <source>&amp;Zrychlení (a):</source>
        <translation>&amp;Zrychlení (a):</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>&amp;Hmotnost (m):</source>
        <translation>&amp;Hmotnost (m):</translation>
    </message>
    <message>
        <source>F = m · a</source>
        <translation>F = m · a</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TFrmEngView</name>
    <message>
        <source>Zobrazit poznámky Open Rails</source>
        <translation>Zobrazit poznámky Open Rails</translation>
    </message>
    <message>
        <source>Pro &quot;Typ brzd=dvojokruhové vzduchové&quot; by neměl být zvolen žádný jiný element kromě zvoleného rozvaděče.</source>
        <translation>Pro &quot;Typ brzd=dvojokruhové vzduchové&quot; by neměl být zvolen žádný jiný element kromě zvoleného rozvaděče.</translation>
    </message>
    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Posun X</translation>
    </message>
    <message>
        <source>Richtung X</source>
        <translation>Směr X</translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation>Otvor</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Síla</source>
        <translation>Síla</translation>
    </message>
    <message>
        <source>Regulátor dynamické brzdy není k dispozici.</source>
        <translation>Regulátor dynamické brzdy není k dispozici.</translation>
    </message>
    <message>
        <source>Regulátor dynamické brzdy má %1 stupňů.<byte value="xd"/>

Přijmout tuto hodnotu?</source>
        <translation>Regulátor dynamické brzdy má %1 stupňů.<byte value="xd"/>

Přijmout tuto hodnotu?</translation>
    </message>
    <message>
        <source>Vynechána hodnota</source>
        <translation>Vynechána hodnota</translation>
    </message>
    <message>
        <source>&amp;Vypnuto:</source>
        <translation>&amp;Vypnuto:</translation>
    </message>
    <message>
        <source>&amp;Zapnuto:</source>
        <translation>&amp;Zapnuto:</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>nepoužito</translation>
    </message>
    <message>
        <source>&amp;min:</source>
        <translation>&amp;min:</translation>
    </message>
    <message>
        <source>m&amp;ax:</source>
        <translation>m&amp;ax:</translation>
    </message>
    <message>
        <source>&amp;Krok:</source>
        <translation>&amp;Krok:</translation>
    </message>
    <message>
        <source>&amp;Dělení:</source>
        <translation>&amp;Dělení:</translation>
    </message>
    <message>
        <source>aretace</source>
        <translation>aretace</translation>
    </message>
    <message>
        <source>plynulý</source>
        <translation>plynulý</translation>
    </message>
    <message>
        <source>Kombinovaný ovl.</source>
        <translation>Kombinovaný ovl.</translation>
    </message>
    <message>
        <source>C&amp;ontrol 1:</source>
        <translation>Ovladač &amp;1:</translation>
    </message>
    <message>
        <source>Co&amp;ntrol 2:</source>
        <translation>Ovladač &amp;2:</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Funkce</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Hodnota %1 je větší než maximální %2.</source>
        <translation>Hodnota %1 je větší než maximální %2.</translation>
    </message>
    <message>
        <source>Vzdálenost</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Náklad</source>
        <translation>Náklad</translation>
    </message>
    <message>
        <source>Přepínač sv.:</source>
        <translation>Přepínač sv.:</translation>
    </message>
    <message>
        <source>Souprava:</source>
        <translation>Souprava:</translation>
    </message>
    <message>
        <source>Nouzový stav:</source>
        <translation>Nouzový stav:</translation>
    </message>
    <message>
        <source>Ovládaní:</source>
        <translation>Ovládaní:</translation>
    </message>
    <message>
        <source>Provoz:</source>
        <translation>Provoz:</translation>
    </message>
    <message>
        <source>Denní doba:</source>
        <translation>Denní doba:</translation>
    </message>
    <message>
        <source>Počasí:</source>
        <translation>Počasí:</translation>
    </message>
    <message>
        <source>Spřáhlo:</source>
        <translation>Spřáhlo:</translation>
    </message>
    <message>
        <source>Doba</source>
        <translation>Doba</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Pozice</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Dosah</source>
        <translation>Dosah</translation>
    </message>
    <message>
        <source>Směr</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Sklon</source>
        <translation>Sklon</translation>
    </message>
    <message>
        <source>Přechod</source>
        <translation>Přechod</translation>
    </message>
    <message>
        <source>Úhel</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>vyp</source>
        <translation>vyp</translation>
    </message>
    <message>
        <source>zap</source>
        <translation>zap</translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>JIž existuje jedno nebo více světel  s podobnými vlastnostmi:</source>
        <translation>Již existuje jedno nebo více světel s podobnými vlastnostmi:</translation>
    </message>
    <message>
        <source>Chcete přesto světlo vytvořit?</source>
        <translation>Chcete přesto světlo vytvořit?</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Alle anzeigen</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Světla ovládaná hráčem</source>
        <translation>Světla ovládaná hráčem</translation>
    </message>
    <message>
        <source>AI-světla</source>
        <translation>AI-světla</translation>
    </message>
    <message>
        <source>Vystřihnout</source>
        <translation>Vystřihnout</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Přidat AI Světlo</source>
        <translation>Přidat AI Světlo</translation>
    </message>
    <message>
        <source> T&amp;yp </source>
        <translation> T&amp;yp </translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Sv. kužel</source>
        <translation>Sv. kužel</translation>
    </message>
    <message>
        <source> Přechod (v sec) </source>
        <translation> Přechod (v sec) </translation>
    </message>
    <message>
        <source>Rozsvícení:</source>
        <translation>Rozsvícení:</translation>
    </message>
    <message>
        <source>Zhasnutí:</source>
        <translation>Zhasnutí:</translation>
    </message>
    <message>
        <source>Cyklus:</source>
        <translation>Cyklus:</translation>
    </message>
    <message>
        <source>Stav:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Přejmenování světla (Budou vloženy komentáře):</source>
        <translation>Přejmenování světla (Budou vloženy komentáře):</translation>
    </message>
    <message>
        <source>Použij</source>
        <translation>Použij</translation>
    </message>
    <message>
        <source>Monitorování návěstí</source>
        <translation>Monitorování návěstí</translation>
    </message>
    <message>
        <source>Tlačítko bdělosti</source>
        <translation>Tlačítko bdělosti</translation>
    </message>
    <message>
        <source>Odbržděno</source>
        <translation>Odbržděno</translation>
    </message>
    <message>
        <source>Překročení povolené rychlosti</source>
        <translation>Překročení povolené rychlosti</translation>
    </message>
    <message>
        <source>Typ vozidla/Data</source>
        <translation>Typ vozidla/Data</translation>
    </message>
    <message>
        <source>Fyz. veličiny</source>
        <translation>Fyz. veličiny</translation>
    </message>
    <message>
        <source>Podvozek</source>
        <translation>Podvozek</translation>
    </message>
    <message>
        <source>1. spřáhlo</source>
        <translation>1. spřáhlo</translation>
    </message>
    <message>
        <source>2. spřáhlo</source>
        <translation>2. spřáhlo</translation>
    </message>
    <message>
        <source>Nárazník</source>
        <translation>Nárazník</translation>
    </message>
    <message>
        <source>Náklad/Náplně</source>
        <translation>Náklad/Náplně</translation>
    </message>
    <message>
        <source>Interiér</source>
        <translation>Interiér</translation>
    </message>
    <message>
        <source>Světla</source>
        <translation>Světla</translation>
    </message>
    <message>
        <source>Brzdový systém</source>
        <translation>Brzdový systém</translation>
    </message>
    <message>
        <source>Brzdící ústrojí</source>
        <translation>Brzdící ústrojí</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Podtlaková brzda</source>
        <translation>Podtlaková brzda</translation>
    </message>
    <message>
        <source>Tlaková brzda</source>
        <translation>Tlaková brzda</translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation>Vlaková brzda</translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation>Lokomotivní brzda</translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation>Dynamická brzda</translation>
    </message>
    <message>
        <source>Ovladač</source>
        <translation>Ovladač</translation>
    </message>
    <message>
        <source>Monitorování</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Topeniště/Kotel</source>
        <translation>Topeniště/Kotel</translation>
    </message>
    <message>
        <source>Válec/Pojistný ventil</source>
        <translation>Válec/Pojistný ventil</translation>
    </message>
    <message>
        <source>Parní injektor/Dmychadlo</source>
        <translation>Parní injektor/Dmychadlo</translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation>Regulátor rychlosti</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Proměnné</source>
        <translation>Proměnné</translation>
    </message>
    <message>
        <source>Převodovka</source>
        <translation>Převodovka</translation>
    </message>
    <message>
        <source>Popis/Ovládání</source>
        <translation>Popis/Ovládání</translation>
    </message>
    <message>
        <source>Offset (in m)</source>
        <translation>Posun (v m)</translation>
    </message>
    <message>
        <source>Směr (v deg)</source>
        <translation>Směr (v deg)</translation>
    </message>
    <message>
        <source>Otvor</source>
        <translation>Otvor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Zvuky</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>Grafická data</source>
        <translation>Grafická data</translation>
    </message>
    <message>
        <source>CabView-data</source>
        <translation>Data kabiny</translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Zvuky pro vagón</source>
        <translation>Zvuky pro vagón</translation>
    </message>
    <message>
        <source>Zvuky pro lokomotivu</source>
        <translation>Zvuky pro lokomotivu</translation>
    </message>
    <message>
        <source>Animace nákladu</source>
        <translation>Animace nákladu</translation>
    </message>
    <message>
        <source>Zvuky pro interiért</source>
        <translation>Zvuky pro interiér</translation>
    </message>
    <message>
        <source>Kabina</source>
        <translation>Kabina</translation>
    </message>
    <message>
        <source>ACE-volba dat</source>
        <translation>Výběr textury ACE</translation>
    </message>
    <message>
        <source>%1 (*.%2)|*.%2|celkem dat (*.*)|*.*</source>
        <translation>%1 (*.%2)|*.%2|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Data mohou být buď zkopírována nebo vytvořen odkaz.<byte value="xd"/>

Vyberte &quot;Ano&quot;, pro kopírování nebo &quot;Ne&quot;, pro vytvoření odkazu.</source>
        <translation>Data mohou být buď zkopírována nebo vytvořen odkaz.<byte value="xd"/>

Vyberte &quot;Ano&quot;, pro kopírování nebo &quot;Ne&quot;, pro vytvoření odkazu.</translation>
    </message>
    <message>
        <source>Nemohu vytvořit relativní cestu. Soubory byly zkopírovány.</source>
        <translation>Nemohu vytvořit relativní cestu. Soubory byly zkopírovány.</translation>
    </message>
    <message>
        <source>Kopírování souboru(ů) se nezdařilo.</source>
        <translation>Kopírování souboru(ů) se nezdařilo.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; již existuje. Chcete jej přepsat?</source>
        <translation>Soubor &quot;%1&quot; již existuje. Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Parametr nebyl pro stávající konfiguraci správně použit.</source>
        <translation>Parametr nebyl pro stávající konfiguraci správně použit.</translation>
    </message>
    <message>
        <source> Nastavení zobrazení</source>
        <translation> Nastavení zobrazení</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Parametry:</source>
        <translation>Parametry:</translation>
    </message>
    <message>
        <source>Vypočtený tlak v hlavním brzdném válci pro max. brzdnou sílu / Trojcestný ventil-Poměr.</source>
        <translation>Vypočtený tlak v hlavním brzdném válci pro max. brzdnou sílu / Trojcestný ventil-Poměr.</translation>
    </message>
    <message>
        <source>Převzít vypočtenou hodnotu?</source>
        <translation>Převzít vypočtenou hodnotu?</translation>
    </message>
    <message>
        <source>Open Rails</source>
        <translation>Open Rails</translation>
    </message>
</context>
<context>
    <name>TFrmGPL</name>
    <message>
        <source>GNU General Public License</source>
        <translation>GNU General Public License</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Konfigurační soubory (*.eng *.wag);;Soubory vozů (*.wag);;Soubory lokomotiv (*.eng);;Všechny soubory (*)</source>
        <translation>Konfigurační soubory (*.eng *.wag);;Soubory vozů (*.wag);;Soubory lokomotiv (*.eng);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Soubor vozu (*.wag);;Soubor lokomotivy (*.eng);;Všechny soubory (*)</source>
        <translation>Soubor vozu (*.wag);;Soubor lokomotivy (*.eng);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Konfiguration öffnen</source>
        <translation>Otevřít konfiguraci</translation>
    </message>
    <message>
        <source>Datei speichern unter</source>
        <translation>Uložit soubor jako</translation>
    </message>
    <message>
        <source>Nový ...</source>
        <translation>Nový ...</translation>
    </message>
    <message>
        <source>Vytvořit novou konfiguraci</source>
        <translation>Vytvořit novou konfiguraci</translation>
    </message>
    <message>
        <source>Otevrít</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Otevřít stávající konfiguraci</source>
        <translation>Otevřít stávající konfiguraci</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Uložit konfiguraci</source>
        <translation>Uložit konfiguraci</translation>
    </message>
    <message>
        <source>Uložit jako ...</source>
        <translation>Uložit jako ...</translation>
    </message>
    <message>
        <source>Uložení konfigurace pod jiným názvem</source>
        <translation>Uložení konfigurace pod jiným názvem</translation>
    </message>
    <message>
        <source>Zavrít</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Zavrít konfiguraci</source>
        <translation>Zavřít konfiguraci</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Corvane ukončit</source>
        <translation>Corvane ukončit</translation>
    </message>
    <message>
        <source>Nastavení ...</source>
        <translation>Nastavení ...</translation>
    </message>
    <message>
        <source>Grundeinstellungen von Corvane verändern</source>
        <translation>Změnit nastavení programu Corvane</translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation>O programu ...</translation>
    </message>
    <message>
        <source>Zarovnat</source>
        <translation>Zarovnat</translation>
    </message>
    <message>
        <source>Fenster überlappend anordnen</source>
        <translation>Uspořádat okna za sebou</translation>
    </message>
    <message>
        <source>Zobrazit hlášení</source>
        <translation>Zobrazit hlášení</translation>
    </message>
    <message>
        <source>Zobrazit jako text</source>
        <translation>Zobrazit jako text</translation>
    </message>
    <message>
        <source>Corvane CZ</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Otevrít použitý</source>
        <translation>Otevřít nedávný</translation>
    </message>
    <message>
        <source>&amp;Vzhled</source>
        <translation>&amp;Vzhled</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Doplňky</translation>
    </message>
    <message>
        <source>&amp;Okno</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Vymazat seznam</source>
        <translation>Vymazat seznam</translation>
    </message>
    <message>
        <source>&lt;prázdný&gt;</source>
        <translation>&lt;prázdný&gt;</translation>
    </message>
    <message>
        <source>Vyberte adresář:</source>
        <translation>Vyberte adresář:</translation>
    </message>
    <message>
        <source>Otevřít lze jen soubory vozidel (*.eng, *.wag). Neotevřeno:
%1</source>
        <translation>Otevřít lze jen soubory vozidel (*.eng, *.wag). Neotevřeno:
%1</translation>
    </message>
</context>
<context>
    <name>TFrmPreview</name>
    <message>
        <source>Vorschau</source>
        <translation>Náhled</translation>
    </message>
</context>
<context>
    <name>TFrmViewRange</name>
    <message>
        <source> Dosah</source>
        <translation> Dosah</translation>
    </message>
    <message>
        <source> Zobrazovač</source>
        <translation> Zobrazovač</translation>
    </message>
</context>
<context>
    <name>TMRUList</name>
    <message>
        <source>&amp;Liste löschen</source>
        <translation>&amp;Vymazat seznam</translation>
    </message>
    <message>
        <source>&lt;leer&gt;</source>
        <translation>&lt;prázdný&gt;</translation>
    </message>
</context>
<context>
    <name>TMSTSParser</name>
    <message>
        <source>Ungültiges Dateiformat.</source>
        <translation>Neplatný formát souboru.</translation>
    </message>
</context>
<context>
    <name>TMeasure</name>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;žádná&gt;</translation>
    </message>
</context>
<context>
    <name>TMeasuredEdit</name>
    <message>
        <source>%1 ist bereits mit %2 verknüpft</source>
        <translation>%1 je již propojen s %2</translation>
    </message>
</context>
<context>
    <name>TPageRow</name>
    <message>
        <source>Přidat</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Obecná nastavení</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>Tlak brzd. válce pro max. brzdnou sílu:</source>
        <translation>Tlak brzd. válce pro max. brzdnou sílu:</translation>
    </message>
    <message>
        <source>Netěsnost brzdového zařízení:</source>
        <translation>Netěsnost brzdového zařízení:</translation>
    </message>
    <message>
        <source>M&amp;ax. rychlost &apos;Zabržděno&apos;:</source>
        <translation>M&amp;ax. rychlost &apos;Zabržděno&apos;:</translation>
    </message>
    <message>
        <source>Ma&amp;x. rychlost &apos;Odbržděno&apos;:</source>
        <translation>Ma&amp;x. rychlost &apos;Odbržděno&apos;:</translation>
    </message>
    <message>
        <source>&amp;Max. brzdná síla:</source>
        <translation>&amp;Max. brzdná síla:</translation>
    </message>
    <message>
        <source>&amp;Nárůst tlaku v zásobníku při +1 psi ve vedeníg:</source>
        <translation>&amp;Nárůst tlaku v zásobníku při +1 psi ve vedení:</translation>
    </message>
    <message>
        <source>Střední tlak brzd. válce před odpojením stroje:</source>
        <translation>Střední tlak brzd. válce před odpojením stroje:</translation>
    </message>
    <message>
        <source>Rychlobrzda</source>
        <translation>Rychlobrzda</translation>
    </message>
    <message>
        <source>Rychlobrzda &apos;Zabržděno&apos;:</source>
        <translation>Rychlobrzda &apos;Zabržděno&apos;:</translation>
    </message>
    <message>
        <source>Rychlobrzda &apos;Odbržděno&apos;:</source>
        <translation>Rychlobrzda &apos;Odbržděno&apos;:</translation>
    </message>
    <message>
        <source>Max. hodnota &apos;Zabržděno&apos;:</source>
        <translation>Max. hodnota &apos;Zabržděno&apos;:</translation>
    </message>
    <message>
        <source>Max. hodnota &apos;Odbržděno&apos;:</source>
        <translation>Max. hodnota &apos;Odbržděno&apos;:</translation>
    </message>
    <message>
        <source>Odpojení stroje brzděním </source>
        <translation>Odpojení stroje brzděním </translation>
    </message>
    <message>
        <source>Ruční brzda</source>
        <translation>Ruční brzda</translation>
    </message>
    <message>
        <source>&amp;Počet kroků ovladače ruč. brzdy:</source>
        <translation>&amp;Počet kroků ovladače ruč. brzdy:</translation>
    </message>
    <message>
        <source>Řadič zpět. chodu</source>
        <translation>Řadič zpět. chodu</translation>
    </message>
    <message>
        <source>Rychlost pro pomalé uvolnění:</source>
        <translation>Rychlost pro pomalé uvolnění:</translation>
    </message>
    <message>
        <source>Trojcestný ventil</source>
        <translation>Trojcestný ventil</translation>
    </message>
    <message>
        <source>Obj. poměr - brzd. válec/pomocná brzda:</source>
        <translation>Obj. poměr - brzd. válec/pomocná brzda:</translation>
    </message>
    <message>
        <source>Pomocná brzda</source>
        <translation>Pomocná brzda</translation>
    </message>
    <message>
        <source>&amp;Max. plnění:</source>
        <translation>&amp;Max. plnění:</translation>
    </message>
    <message>
        <source>Netěsnost:</source>
        <translation>Netěsnost:</translation>
    </message>
    <message>
        <source>Nouzová brzda</source>
        <translation>Nouzová brzda</translation>
    </message>
    <message>
        <source>&amp;Max. tlak:</source>
        <translation>&amp;Max. tlak:</translation>
    </message>
    <message>
        <source>&amp;Kapacita:</source>
        <translation>&amp;Kapacita:</translation>
    </message>
    <message>
        <source>&amp;Plnění:</source>
        <translation>&amp;Plnění:</translation>
    </message>
    <message>
        <source>&amp;Obj. poměr Nouzová/Pomocná brzda:</source>
        <translation>&amp;Obj. poměr Nouzová/Pomocná brzda:</translation>
    </message>
    <message>
        <source>Rychlost vypouštění:</source>
        <translation>Rychlost vypouštění:</translation>
    </message>
    <message>
        <source>Rozdělovač</source>
        <translation>Rozdělovač</translation>
    </message>
    <message>
        <source>Minimální nutný tlak:</source>
        <translation>Minimální nutný tlak:</translation>
    </message>
    <message>
        <source>&amp;Max. tlak v pom. brzdě:</source>
        <translation>&amp;Max. tlak v pom. brzdě:</translation>
    </message>
    <message>
        <source>&amp;Tlak v nouzové brzdě:</source>
        <translation>&amp;Tlak v nouzové brzdě:</translation>
    </message>
    <message>
        <source>&amp;Rychlost &apos;Zabržděno&apos;:</source>
        <translation>&amp;Rychlost &apos;Zabržděno&apos;:</translation>
    </message>
    <message>
        <source>Rychlost &apos;Uvolněno&apos;:</source>
        <translation>Rychlost &apos;Uvolněno&apos;:</translation>
    </message>
    <message>
        <source>Poměr regulace:</source>
        <translation>Poměr regulace:</translation>
    </message>
    <message>
        <source>Normální tlak při úplném uvolnění:</source>
        <translation>Normální tlak při úplném uvolnění:</translation>
    </message>
    <message>
        <source> Brzdný systém </source>
        <translation> Brzdný systém </translation>
    </message>
    <message>
        <source>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP Brzdy|ECP Brzdy|Tlakovzdušné potrubí|Podtlakové potrubí</source>
        <translation>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP brzdy|ECP brzdy|Tlakovzdušné potrubí|Podtlakové potrubí</translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation>Brzdy</translation>
    </message>
    <message>
        <source>Ventil (3 stavový)</source>
        <translation>Ventil (3 stavový)</translation>
    </message>
    <message>
        <source>Ventil (4 stavový)</source>
        <translation>Ventil (4 stavový)</translation>
    </message>
    <message>
        <source>Třícestný ventil</source>
        <translation>Třícestný ventil</translation>
    </message>
    <message>
        <source>Stupňovitý třícestný ventil</source>
        <translation>Stupňovitý třícestný ventil</translation>
    </message>
    <message>
        <source>Brzdový rozdělovač</source>
        <translation>Brzdový rozdělovač</translation>
    </message>
    <message>
        <source>2-okruhové tlakovzdušné brzdy</source>
        <translation>2-okruhové tlakovzdušné brzdy</translation>
    </message>
    <message>
        <source>Ovladač loko brzdy</source>
        <translation>Ovladač loko brzdy</translation>
    </message>
    <message>
        <source>Kombinovaný Jízda/Brzda ovladač</source>
        <translation>Kombinovaný Jízda/Brzda ovladač</translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation>Vlaková brzda</translation>
    </message>
    <message>
        <source>Nezávislá loko brzda</source>
        <translation>Nezávislá loko brzda</translation>
    </message>
    <message>
        <source>Nezávislá loko brzda (Pára)</source>
        <translation>Nezávislá loko brzda (Pára)</translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation>Dynamická brzda</translation>
    </message>
    <message>
        <source>Automat. dyn. brzda kombinovaná s vlakovou brzdou</source>
        <translation>Automat. dyn. brzda kombinovaná s vlakovou brzdou</translation>
    </message>
    <message>
        <source>Pero</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Tuhost:</source>
        <translation>Tuhost:</translation>
    </message>
    <message>
        <source>Malé zatížení</source>
        <translation>Malé zatížení</translation>
    </message>
    <message>
        <source>Maximální zatížení</source>
        <translation>Maximální zatížení</translation>
    </message>
    <message>
        <source>Tlumení:</source>
        <translation>Tlumení:</translation>
    </message>
    <message>
        <source>Délka v klidu:</source>
        <translation>Délka v klidu:</translation>
    </message>
    <message>
        <source>Střed:</source>
        <translation>Střed:</translation>
    </message>
    <message>
        <source>Rádius:</source>
        <translation>Rádius:</translation>
    </message>
    <message>
        <source>Úhel:</source>
        <translation>Úhel:</translation>
    </message>
    <message>
        <source> &amp;Typ </source>
        <translation> &amp;Typ </translation>
    </message>
    <message>
        <source>Tyč|Automatické|Řetěz</source>
        <translation>Tyč|Automatické|Řetěz</translation>
    </message>
    <message>
        <source>Max. zatížení:</source>
        <translation>Max. zatížení:</translation>
    </message>
    <message>
        <source>Speciální typ:</source>
        <translation>Speciální typ:</translation>
    </message>
    <message>
        <source>Max. rychlost nárazu:</source>
        <translation>Max. rychlost nárazu:</translation>
    </message>
    <message>
        <source>Pevné spřáhlo:</source>
        <translation>Pevné spřáhlo:</translation>
    </message>
    <message>
        <source>Vůz má rozdílné přední a zadní spřáhlo</source>
        <translation>Vůz má rozdílné přední a zadní spřáhlo</translation>
    </message>
    <message>
        <source>&amp;Tuhost:</source>
        <translation>&amp;Tuhost:</translation>
    </message>
    <message>
        <source>&amp;Tlumení:</source>
        <translation>&amp;Tlumení:</translation>
    </message>
    <message>
        <source>&amp;max. zatížení:</source>
        <translation>&amp;max. zatížení:</translation>
    </message>
    <message>
        <source>&amp;Délka v klidu:</source>
        <translation>&amp;Délka v klidu:</translation>
    </message>
    <message>
        <source>Vzít data ze spřáhla 1</source>
        <translation>Vzít data ze spřáhla 1</translation>
    </message>
    <message>
        <source>Válce</source>
        <translation>Válce</translation>
    </message>
    <message>
        <source>Počet válců:</source>
        <translation>Počet válců:</translation>
    </message>
    <message>
        <source>Zdvih:</source>
        <translation>Zdvih:</translation>
    </message>
    <message>
        <source>Průměr:</source>
        <translation>Průměr:</translation>
    </message>
    <message>
        <source>Objem:</source>
        <translation>Objem:</translation>
    </message>
    <message>
        <source>Efektivita:</source>
        <translation>Efektivita:</translation>
    </message>
    <message>
        <source>Efektivita při otevřených válcích:</source>
        <translation>Efektivita při otevřených válcích:</translation>
    </message>
    <message>
        <source>Autom. přepočet:</source>
        <translation>Autom. přepočet:</translation>
    </message>
    <message>
        <source> Ovládání uzávěrů válců </source>
        <translation> Ovládání uzávěrů válců </translation>
    </message>
    <message>
        <source>automatické|ruční</source>
        <translation>automatické|ruční</translation>
    </message>
    <message>
        <source>Pojistný ventil</source>
        <translation>Pojistný ventil</translation>
    </message>
    <message>
        <source>Množství páry:</source>
        <translation>Množství páry:</translation>
    </message>
    <message>
        <source>Tolerance tlaku:</source>
        <translation>Tolerance tlaku:</translation>
    </message>
    <message>
        <source>Výfuk (Všechny údaje v m)</source>
        <translation>Výfuk (Všechny údaje v m)</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Výchozí množství:</source>
        <translation>Výchozí množství:</translation>
    </message>
    <message>
        <source>Max. množství:</source>
        <translation>Max. množství:</translation>
    </message>
    <message>
        <source>Počáteční množství kouře:</source>
        <translation>Počáteční množství kouře:</translation>
    </message>
    <message>
        <source>Max. množství kouře:</source>
        <translation>Max. množství kouře:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source> Přenos síly </source>
        <translation> Přenos síly </translation>
    </message>
    <message>
        <source>elektrický|hydraulický|mechanický</source>
        <translation>elektrický|hydraulický|mechanický</translation>
    </message>
    <message>
        <source>Max. tlak oleje:</source>
        <translation>Max. tlak oleje:</translation>
    </message>
    <message>
        <source>Max. teplota:</source>
        <translation>Max. teplota:</translation>
    </message>
    <message>
        <source>Rychlost pro nejlepší účinnost:</source>
        <translation>Rychlost pro nejlepší účinnost:</translation>
    </message>
    <message>
        <source>Pohonná látka</source>
        <translation>Pohonná látka</translation>
    </message>
    <message>
        <source>Objem nádrží:</source>
        <translation>Objem nádrží:</translation>
    </message>
    <message>
        <source>Maximální náplň:</source>
        <translation>Maximální náplň:</translation>
    </message>
    <message>
        <source>Spotřeba v klidu:</source>
        <translation>Spotřeba v klidu:</translation>
    </message>
    <message>
        <source>Spotřeba na max. výkon:</source>
        <translation>Spotřeba na max. výkon:</translation>
    </message>
    <message>
        <source>Otáčky motoru (v U/min)</source>
        <translation>Otáčky motoru (v ot/min)</translation>
    </message>
    <message>
        <source>Naprázdno:</source>
        <translation>Naprázdno:</translation>
    </message>
    <message>
        <source>Plné zatížení:</source>
        <translation>Plné zatížení:</translation>
    </message>
    <message>
        <source>Ztlumený:</source>
        <translation>Ztlumený:</translation>
    </message>
    <message>
        <source>Max. změna za sec.:</source>
        <translation>Max. změna za sec.:</translation>
    </message>
    <message>
        <source>Stupně</source>
        <translation>Stupně</translation>
    </message>
    <message>
        <source>Počet:</source>
        <translation>Počet:</translation>
    </message>
    <message>
        <source> Motorová brzda </source>
        <translation> Motorová brzda </translation>
    </message>
    <message>
        <source>žádná|na stupeň #|všechny stupně</source>
        <translation>žádná|na stupeň #|všechny stupně</translation>
    </message>
    <message>
        <source>Poruchovost při překr. rychlosti:</source>
        <translation>Poruchovost při překr. rychlosti:</translation>
    </message>
    <message>
        <source>Reakce:</source>
        <translation>Reakce:</translation>
    </message>
    <message>
        <source>Síla naprázdno:</source>
        <translation>Síla naprázdno:</translation>
    </message>
    <message>
        <source> Řazení </source>
        <translation> Řazení </translation>
    </message>
    <message>
        <source>ruční|automatické</source>
        <translation>ruční|automatické</translation>
    </message>
    <message>
        <source>Automatické řazení</source>
        <translation>Automatické řazení</translation>
    </message>
    <message>
        <source>Poměr řazení nahoru:</source>
        <translation>Poměr řazení nahoru:</translation>
    </message>
    <message>
        <source>Poměr řazení dolů:</source>
        <translation>Poměr řazení dolů:</translation>
    </message>
    <message>
        <source>Kola</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>Počet (Wagon):</source>
        <translation>Počet (Wagon):</translation>
    </message>
    <message>
        <source>Poháněná:</source>
        <translation>Poháněná:</translation>
    </message>
    <message>
        <source>Nepoháněná:</source>
        <translation>Nepoháněná:</translation>
    </message>
    <message>
        <source>Počet (Engine):</source>
        <translation>Počet (Engine):</translation>
    </message>
    <message>
        <source>Součinitel tření</source>
        <translation>Součinitel tření</translation>
    </message>
    <message>
        <source>Prokluz:</source>
        <translation>Prokluz:</translation>
    </message>
    <message>
        <source>Normální:</source>
        <translation>Normální:</translation>
    </message>
    <message>
        <source>S pískem:</source>
        <translation>S pískem:</translation>
    </message>
    <message>
        <source>Rezervováno:</source>
        <translation>Rezervováno:</translation>
    </message>
    <message>
        <source>Třecí síla</source>
        <translation>Třecí síla</translation>
    </message>
    <message>
        <source>Vykolejení</source>
        <translation>Vykolejení</translation>
    </message>
    <message>
        <source>Max. výškový rozdíl:</source>
        <translation>Max. výškový rozdíl:</translation>
    </message>
    <message>
        <source>Max. síla vykolejení:</source>
        <translation>Max. síla vykolejení:</translation>
    </message>
    <message>
        <source>Max. síla nárazu dvou vozů:</source>
        <translation>Max. síla nárazu dvou vozů:</translation>
    </message>
    <message>
        <source>&amp;Max. náklon:</source>
        <translation>&amp;Max. náklon:</translation>
    </message>
    <message>
        <source>Anti-Blok-System</source>
        <translation>Protiblokovací systém</translation>
    </message>
    <message>
        <source>Kompresor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>Výkon:</source>
        <translation>Výkon:</translation>
    </message>
    <message>
        <source>Plnící poměr:</source>
        <translation>Plnící poměr:</translation>
    </message>
    <message>
        <source>Nejnižší tlak:</source>
        <translation>Nejnižší tlak:</translation>
    </message>
    <message>
        <source>Spotřeba páry:</source>
        <translation>Spotřeba páry:</translation>
    </message>
    <message>
        <source>Zásobník</source>
        <translation>Zásobník</translation>
    </message>
    <message>
        <source>Nejmenší tlak:</source>
        <translation>Nejmenší tlak:</translation>
    </message>
    <message>
        <source>Max. objem:</source>
        <translation>Max. objem:</translation>
    </message>
    <message>
        <source>Max. tlak:</source>
        <translation>Max. tlak:</translation>
    </message>
    <message>
        <source>Spotřeba vzduchu:</source>
        <translation>Spotřeba vzduchu:</translation>
    </message>
    <message>
        <source>Minimální zkoušený tlak:</source>
        <translation>Minimální zkoušený tlak:</translation>
    </message>
    <message>
        <source>Max. tlak brzd. potrubí:</source>
        <translation>Max. tlak brzd. potrubí:</translation>
    </message>
    <message>
        <source> Typ kompresoru </source>
        <translation> Typ kompresoru </translation>
    </message>
    <message>
        <source>elektrický|mechanický</source>
        <translation>elektrický|mechanický</translation>
    </message>
    <message>
        <source>Zpoždění dyn. brzdy:</source>
        <translation>Zpoždění dyn. brzdy:</translation>
    </message>
    <message>
        <source>Max. brzdná síla:</source>
        <translation>Max. brzdná síla:</translation>
    </message>
    <message>
        <source>Max. proud:</source>
        <translation>Max. proud:</translation>
    </message>
    <message>
        <source>Max. tlak v brzdovém válci loko:</source>
        <translation>Max. tlak v brzdovém válci loko:</translation>
    </message>
    <message>
        <source>Polohy ovládací páky:</source>
        <translation>Polohy ovládací páky:</translation>
    </message>
    <message>
        <source>Automatické vypínání:</source>
        <translation>Automatické vypínání:</translation>
    </message>
    <message>
        <source>Rychlosti</source>
        <translation>Rychlosti</translation>
    </message>
    <message>
        <source>Min. použitelná rychlost:</source>
        <translation>Min. použitelná rychlost:</translation>
    </message>
    <message>
        <source>Nejlepší účinek při:</source>
        <translation>Nejlepší účinek při:</translation>
    </message>
    <message>
        <source>Počátek působení při:</source>
        <translation>Počátek působení při:</translation>
    </message>
    <message>
        <source>Slábnutí účinku začíná při:</source>
        <translation>Slábnutí účinku začíná při:</translation>
    </message>
    <message>
        <source>Účinek končí při:</source>
        <translation>Účinek končí při:</translation>
    </message>
    <message>
        <source>Účinek na konci:</source>
        <translation>Účinek na konci:</translation>
    </message>
    <message>
        <source>Exponent nad nejlepším účinkem:</source>
        <translation>Exponent nad nejlepším účinkem:</translation>
    </message>
    <message>
        <source>Exponent pod nejlepším účinkem:</source>
        <translation>Exponent pod nejlepším účinkem:</translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation>Lokomotivní brzda</translation>
    </message>
    <message>
        <source>max. poměr &apos;Brždění&apos;:</source>
        <translation>max. poměr &apos;Brždění&apos;:</translation>
    </message>
    <message>
        <source>max. poměr &apos;Odbrždění&apos;:</source>
        <translation>max. poměr &apos;Odbrždění&apos;:</translation>
    </message>
    <message>
        <source>min. tlak systému:</source>
        <translation>min. tlak systému:</translation>
    </message>
    <message>
        <source>max. tlak systému:</source>
        <translation>max. tlak systému:</translation>
    </message>
    <message>
        <source>min. snížení tlaku:</source>
        <translation>min. snížení tlaku:</translation>
    </message>
    <message>
        <source>Snížení tlaku při &apos;Plném brždění&apos;:</source>
        <translation>Snížení tlaku při &apos;Plném brždění&apos;:</translation>
    </message>
    <message>
        <source>max. poměr při &apos;Odbrždění&apos;:</source>
        <translation>max. poměr při &apos;Odbrždění&apos;:</translation>
    </message>
    <message>
        <source>Čas do nové účinnosti brzd po odbrždění:</source>
        <translation>Čas do nové účinnosti brzd po odbrždění:</translation>
    </message>
    <message>
        <source>&apos;Ovladač brzd&apos;-Exponent:</source>
        <translation>Exponent ovladače brzd:</translation>
    </message>
    <message>
        <source>Automat. proporcionalní Loko brzda:</source>
        <translation>Automat. proporcionalní Loko brzda:</translation>
    </message>
    <message>
        <source>max. poměr &apos;Rychlé odbrždění&apos;:</source>
        <translation>max. poměr &apos;Rychlé odbrždění&apos;:</translation>
    </message>
    <message>
        <source>max. pokles tlaku při normálním brždění:</source>
        <translation>max. pokles tlaku při normálním brždění:</translation>
    </message>
    <message>
        <source>Účinek přepnutí Vlaková - Loko brzda:</source>
        <translation>Účinek přepnutí Vlaková - Loko brzda:</translation>
    </message>
    <message>
        <source> Brzdový systém </source>
        <translation> Brzdový systém </translation>
    </message>
    <message>
        <source>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP brzdy|ECP brzdy</source>
        <translation>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP brzdy|ECP brzdy</translation>
    </message>
    <message>
        <source>Max. poměr &apos;Brždění&apos;:</source>
        <translation>Max. poměr &apos;Brždění&apos;:</translation>
    </message>
    <message>
        <source>Max. poměr &apos;Odbrždění&apos;:</source>
        <translation>Max. poměr &apos;Odbrždění&apos;:</translation>
    </message>
    <message>
        <source>Min. tlak systému:</source>
        <translation>Min. tlak systému:</translation>
    </message>
    <message>
        <source>Max. tlak systému:</source>
        <translation>Max. tlak systému:</translation>
    </message>
    <message>
        <source>Min. pokles tlaku:</source>
        <translation>Min. pokles tlaku:</translation>
    </message>
    <message>
        <source>Pokles tlaku při &apos;Plné brzdy&apos;:</source>
        <translation>Pokles tlaku při &apos;Plné brzdy&apos;:</translation>
    </message>
    <message>
        <source>Max. poměr při &apos;Odbrždění&apos;:</source>
        <translation>Max. poměr při &apos;Odbrždění&apos;:</translation>
    </message>
    <message>
        <source>Čas do nové účinnosti po nouzové brzdě:</source>
        <translation>Čas do nové účinnosti po nouzové brzdě:</translation>
    </message>
    <message>
        <source>Max. pokles tlaku při normálním brždění:</source>
        <translation>Max. pokles tlaku při normálním brždění:</translation>
    </message>
    <message>
        <source>&apos;DirectControl&apos;-Exponent:</source>
        <translation>Exponent &apos;DirectControl&apos;:</translation>
    </message>
    <message>
        <source>Max. poměr &apos;Rychlé odbrždění&apos;:</source>
        <translation>Max. poměr &apos;Rychlé odbrždění&apos;:</translation>
    </message>
    <message>
        <source>Podtlakové brzdy</source>
        <translation>Podtlakové brzdy</translation>
    </message>
    <message>
        <source>Výkon malého sacího čerpadla při max. tlaku kotle:</source>
        <translation>Výkon malého sacího čerpadla při max. tlaku kotle:</translation>
    </message>
    <message>
        <source>Spotřeba páry malého sacího čerpadla:</source>
        <translation>Spotřeba páry malého sacího čerpadla:</translation>
    </message>
    <message>
        <source>Spotřeba páry velkého sacího čerpadla:</source>
        <translation>Spotřeba páry velkého sacího čerpadla:</translation>
    </message>
    <message>
        <source>Min tlak v kotli pro max. podtlak:</source>
        <translation>Min. tlak v kotli pro max. podtlak:</translation>
    </message>
    <message>
        <source>Podtlaková čerpadla k dispozici:</source>
        <translation>Podtlaková čerpadla k dispozici:</translation>
    </message>
    <message>
        <source>Max. výkon:</source>
        <translation>Max. výkon:</translation>
    </message>
    <message>
        <source>Max. síla:</source>
        <translation>Max. síla:</translation>
    </message>
    <message>
        <source>Max. trvalá síla:</source>
        <translation>Max. trvalá síla:</translation>
    </message>
    <message>
        <source>Čas do dosažení max. síly:</source>
        <translation>Čas do dosažení max. síly:</translation>
    </message>
    <message>
        <source>Nejvyšší rychlost:</source>
        <translation>Nejvyšší rychlost:</translation>
    </message>
    <message>
        <source>Písek</source>
        <translation>Písek</translation>
    </message>
    <message>
        <source>Max. rychlost:</source>
        <translation>Max. rychlost:</translation>
    </message>
    <message>
        <source>Max. doba:</source>
        <translation>Max. doba:</translation>
    </message>
    <message>
        <source>Obsluha</source>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>Houkačka zapíná zvon</source>
        <translation>Houkačka zapíná zvon</translation>
    </message>
    <message>
        <source>Tlačítko bdělosti</source>
        <translation>Tlačítko bdělosti</translation>
    </message>
    <message>
        <source>Čítač 1:</source>
        <translation>Čítač 1:</translation>
    </message>
    <message>
        <source>Čítač 2:</source>
        <translation>Čítač 2:</translation>
    </message>
    <message>
        <source>Ovl. rychlosti|Dynamická br.|Vlaková br.|Nezávislá br.</source>
        <translation>Ovl. rychlosti|Dynamická br.|Vlaková br.|Nezávislá br.</translation>
    </message>
    <message>
        <source>Vypnutí</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>&amp;Min:</source>
        <translation>&amp;Min:</translation>
    </message>
    <message>
        <source>Ma&amp;x:</source>
        <translation>Ma&amp;x:</translation>
    </message>
    <message>
        <source>Krok:</source>
        <translation>Krok:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Řadící stupně:</source>
        <translation>Počet stupňů:</translation>
    </message>
    <message>
        <source>Zachov. hodnoty</source>
        <translation>Zachov. hodnoty</translation>
    </message>
    <message>
        <source>Vypočítat Krok/Rozsah </source>
        <translation>Vypočítat Krok/Rozsah </translation>
    </message>
    <message>
        <source>Ovládání</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Plnící hrdlo</source>
        <translation>Plnící hrdlo</translation>
    </message>
    <message>
        <source>Animovaný náklad</source>
        <translation>Animovaný náklad</translation>
    </message>
    <message>
        <source>Poč. hodnota:</source>
        <translation>Poč. hodnota:</translation>
    </message>
    <message>
        <source>Kon. hodnota:</source>
        <translation>Kon. hodnota:</translation>
    </message>
    <message>
        <source>Kapacita-pasažérů:</source>
        <translation>Kapacita cestujících:</translation>
    </message>
    <message>
        <source>Topeniště</source>
        <translation>Topeniště</translation>
    </message>
    <message>
        <source>Energ. využitelnost uhlí:</source>
        <translation>Energ. využitelnost uhlí:</translation>
    </message>
    <message>
        <source>Počet kroků zvlhčovače:</source>
        <translation>Počet kroků zvlhčovače:</translation>
    </message>
    <message>
        <source>Max. hmotnost plamenů:</source>
        <translation>Max. hmotnost plamenů:</translation>
    </message>
    <message>
        <source>Ideální hmotnost plamenů:</source>
        <translation>Ideální hmotnost plamenů:</translation>
    </message>
    <message>
        <source>Uhlí na lopatu:</source>
        <translation>Uhlí na lopatu:</translation>
    </message>
    <message>
        <source>Přehřívač:</source>
        <translation>Přehřívač:</translation>
    </message>
    <message>
        <source>Účinnost plamenů:</source>
        <translation>Účinnost plamenů:</translation>
    </message>
    <message>
        <source>Běžná spotřeba uhlí:</source>
        <translation>Běžná spotřeba uhlí:</translation>
    </message>
    <message>
        <source>Kotel</source>
        <translation>Kotel</translation>
    </message>
    <message>
        <source>Délka:</source>
        <translation>Délka:</translation>
    </message>
    <message>
        <source>Reakčnost:</source>
        <translation>Reakčnost:</translation>
    </message>
    <message>
        <source>Max. vývin páry:</source>
        <translation>Max. vývin páry:</translation>
    </message>
    <message>
        <source>Max. objem vody:</source>
        <translation>Max. objem vody:</translation>
    </message>
    <message>
        <source>Výška vodoměru:</source>
        <translation>Výška vodoměru:</translation>
    </message>
    <message>
        <source>Topič</source>
        <translation>Topič</translation>
    </message>
    <message>
        <source>Max. rychlost topení:</source>
        <translation>Max. rychlost topení:</translation>
    </message>
    <message>
        <source>Max. trvalá rychl. topení:</source>
        <translation>Max. trvalá rychl. topení:</translation>
    </message>
    <message>
        <source>Přírůstek kondice:</source>
        <translation>Přírůstek kondice:</translation>
    </message>
    <message>
        <source>Ztráta kondice:</source>
        <translation>Ztráta kondice:</translation>
    </message>
    <message>
        <source>Nárůst energie:</source>
        <translation>Nárůst energie:</translation>
    </message>
    <message>
        <source>Ztráta energie:</source>
        <translation>Ztráta energie:</translation>
    </message>
    <message>
        <source>Výhřevnost uhlí/1lb:</source>
        <translation>Výhřevnost uhlí/1lb:</translation>
    </message>
    <message>
        <source>Mechanický topič:</source>
        <translation>Mechanický topič:</translation>
    </message>
    <message>
        <source>Dmychadlo</source>
        <translation>Dmychadlo</translation>
    </message>
    <message>
        <source>Účinnost:</source>
        <translation>Účinnost:</translation>
    </message>
    <message>
        <source>Max. efekt dmychadla:</source>
        <translation>Max. efekt dmychadla:</translation>
    </message>
    <message>
        <source>Max.spotřeba páry:</source>
        <translation>Max. spotřeba páry:</translation>
    </message>
    <message>
        <source>Ventil #1</source>
        <translation>Ventil #1</translation>
    </message>
    <message>
        <source>Velikost:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Min. tlak:</source>
        <translation>Min. tlak:</translation>
    </message>
    <message>
        <source>Min. hladina vody:</source>
        <translation>Min. hladina vody:</translation>
    </message>
    <message>
        <source>Max. hladina vody:</source>
        <translation>Max. hladina vody:</translation>
    </message>
    <message>
        <source>Násobitel plnění:</source>
        <translation>Násobitel plnění:</translation>
    </message>
    <message>
        <source>Plnění při minimálním nastavení:</source>
        <translation>Plnění při minimálním nastavení:</translation>
    </message>
    <message>
        <source> Typ </source>
        <translation> Typ </translation>
    </message>
    <message>
        <source>Čerstvá pára|Odpadní pára</source>
        <translation>Čerstvá pára|Odpadní pára</translation>
    </message>
    <message>
        <source>Ventil #2</source>
        <translation>Ventil #2</translation>
    </message>
    <message>
        <source>Interiér:</source>
        <translation>Interiér:</translation>
    </message>
    <message>
        <source>Zvuk:</source>
        <translation>Zvuk:</translation>
    </message>
    <message>
        <source>Pozice hlavy</source>
        <translation>Pozice hlavy</translation>
    </message>
    <message>
        <source>vpravo (-)/vlevo (+):</source>
        <translation>vpravo (-)/vlevo (+):</translation>
    </message>
    <message>
        <source>dolů (-)/nahoru (+):</source>
        <translation>dolů (-)/nahoru (+):</translation>
    </message>
    <message>
        <source>dozadu (-)/dopředu (+):</source>
        <translation>dozadu (-)/dopředu (+):</translation>
    </message>
    <message>
        <source>Omezní pohybu</source>
        <translation>Omezení pohybu</translation>
    </message>
    <message>
        <source>dolů/nahoru:</source>
        <translation>dolů/nahoru:</translation>
    </message>
    <message>
        <source>vzad/vpřed.:</source>
        <translation>vzad/vpřed.:</translation>
    </message>
    <message>
        <source>Náklon hlavy:</source>
        <translation>Náklon hlavy:</translation>
    </message>
    <message>
        <source>Výchozí nastavení</source>
        <translation>Výchozí nastavení</translation>
    </message>
    <message>
        <source>vzad (-)/vpřed (+):</source>
        <translation>vzad (-)/vpřed (+):</translation>
    </message>
    <message>
        <source>náklon hlavy vpr./vl.:</source>
        <translation>náklon hlavy vpr./vl.:</translation>
    </message>
    <message>
        <source>ignoruj |vypnuto|tlumená|dálková|tlum+dálk</source>
        <translation>ignoruj |vypnuto|tlumená|dálková|tlum+dálk</translation>
    </message>
    <message>
        <source>ignoruj |v soupravě|první|poslední|prvni pro rev.|posledni pro rev.</source>
        <translation>ignoruj |v soupravě|první|poslední|první při obrácení|poslední při obrácení</translation>
    </message>
    <message>
        <source>ignoruj |vypnuto|zapnuto</source>
        <translation>ignoruj |vypnuto|zapnuto</translation>
    </message>
    <message>
        <source>ignoruj |počítač|hráč</source>
        <translation>ignoruj |počítač|hráč</translation>
    </message>
    <message>
        <source>ignoruj |den|noc</source>
        <translation>ignoruj |den|noc</translation>
    </message>
    <message>
        <source>ignoruj |jasno|déšť|sníh</source>
        <translation>ignoruj |jasno|déšť|sníh</translation>
    </message>
    <message>
        <source>ignoruj |vpředu|vzadu|obě</source>
        <translation>ignoruj |vpředu|vzadu|obě</translation>
    </message>
    <message>
        <source> Svítí když..: </source>
        <translation> Svítí když..: </translation>
    </message>
    <message>
        <source>Čas (v sec)</source>
        <translation>Čas (v sec)</translation>
    </message>
    <message>
        <source>Toleranční meze</source>
        <translation>Toleranční meze</translation>
    </message>
    <message>
        <source>Iniciováno ...</source>
        <translation>Iniciováno ...</translation>
    </message>
    <message>
        <source>Vynulovat při...</source>
        <translation>Vynulovat při...</translation>
    </message>
    <message>
        <source>Spouštění:</source>
        <translation>Spouštění:</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Trvání alarmu:</source>
        <translation>Trvání alarmu:</translation>
    </message>
    <message>
        <source>Prodleva po nulování:</source>
        <translation>Prodleva po nulování:</translation>
    </message>
    <message>
        <source>Doba alarmu při překročení rychlosti:</source>
        <translation>Doba alarmu při překročení rychlosti:</translation>
    </message>
    <message>
        <source>Doběh:</source>
        <translation>Doběh:</translation>
    </message>
    <message>
        <source>Náběh:</source>
        <translation>Náběh:</translation>
    </message>
    <message>
        <source>Překročení maximální přípustné rychlosti</source>
        <translation>Překročení maximální přípustné rychlosti</translation>
    </message>
    <message>
        <source>Rychlost vyšší než..</source>
        <translation>Rychlost vyšší než..</translation>
    </message>
    <message>
        <source>Proud vyšší než</source>
        <translation>Proud vyšší než</translation>
    </message>
    <message>
        <source>Nižší tlaK v hlavním brzdovém válci než</source>
        <translation>Nižší tlak v hlavním brzdovém válci než</translation>
    </message>
    <message>
        <source>Otáčky motoru vyšší než</source>
        <translation>Otáčky motoru vyšší než</translation>
    </message>
    <message>
        <source>Stání</source>
        <translation>Stání</translation>
    </message>
    <message>
        <source>Ovladač rychlosti &apos;0&apos;</source>
        <translation>Ovladač rychlosti &apos;0&apos;</translation>
    </message>
    <message>
        <source>Řadič směru &apos;neutral&apos;</source>
        <translation>Řadič směru &apos;neutral&apos;</translation>
    </message>
    <message>
        <source>Volnoběh</source>
        <translation>Volnoběh</translation>
    </message>
    <message>
        <source>Odbržděno</source>
        <translation>Odbržděno</translation>
    </message>
    <message>
        <source>Plné brzdy</source>
        <translation>Plné brzdy</translation>
    </message>
    <message>
        <source>Dynamická brzda &apos;vypnuto&apos;</source>
        <translation>Dynamická brzda &apos;vypnuto&apos;</translation>
    </message>
    <message>
        <source>Dynamická brzda &apos;zapnuto&apos;</source>
        <translation>Dynamická brzda &apos;zapnuto&apos;</translation>
    </message>
    <message>
        <source>Stisk Reset</source>
        <translation>Stisk Reset</translation>
    </message>
    <message>
        <source>Potlačení resetu monitorem</source>
        <translation>Potlačení resetu monitorem</translation>
    </message>
    <message>
        <source>Vypnutí proudu</source>
        <translation>Vypnutí proudu</translation>
    </message>
    <message>
        <source>Vypnutí stroje</source>
        <translation>Vypnutí stroje</translation>
    </message>
    <message>
        <source> Typ vozidla </source>
        <translation> Typ vozidla </translation>
    </message>
    <message>
        <source>Lokomotiva|Nákladní vúz|Osobní vůz|Tendr</source>
        <translation>Lokomotiva|Nákladní vůz|Osobní vůz|Tendr</translation>
    </message>
    <message>
        <source> Typ pohonu </source>
        <translation> Typ pohonu </translation>
    </message>
    <message>
        <source>Parní|Diesel|Elektrický</source>
        <translation>Parní|Diesel|Elektrický</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Wagon-Zvuk:</source>
        <translation>Zvuk vozu:</translation>
    </message>
    <message>
        <source>Loko-Zvuk:</source>
        <translation>Zvuk lokomotivy:</translation>
    </message>
    <message>
        <source>Kabina:</source>
        <translation>Kabina:</translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorská práva</translation>
    </message>
    <message>
        <source>Kulaté závorky musí být párové, jinak soubor nepůjde přečíst</source>
        <translation>Kulaté závorky musí být párové, jinak soubor nepůjde přečíst</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Jako standard</source>
        <translation>Jako standard</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Rozměry</source>
        <translation>Rozměry</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Šířka:</translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Střed</source>
        <translation>Střed</translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation>Hmotnost:</translation>
    </message>
    <message>
        <source>Těžiště</source>
        <translation>Těžiště</translation>
    </message>
    <message>
        <source>&lt;-- Střed vozu</source>
        <translation>&lt;-- Střed vozu</translation>
    </message>
    <message>
        <source>Setrvačnost</source>
        <translation>Setrvačnost</translation>
    </message>
    <message>
        <source>&lt;-- Velikost</source>
        <translation>&lt;-- Velikost</translation>
    </message>
    <message>
        <source>Nastavení ventilu</source>
        <translation>Nastavení ventilu</translation>
    </message>
    <message>
        <source>Účinek otevření hlavního ventilu:</source>
        <translation>Účinek otevření hlavního ventilu:</translation>
    </message>
    <message>
        <source>Účinek otevření regulačního ventilu:</source>
        <translation>Účinek otevření regulačního ventilu:</translation>
    </message>
    <message>
        <source>Exponent regulačního ventilu:</source>
        <translation>Exponent regulačního ventilu:</translation>
    </message>
    <message>
        <source>Výchozí poloha 2. ventilu:</source>
        <translation>Výchozí poloha 2. ventilu:</translation>
    </message>
    <message>
        <source>Exponent 2. ventilu:</source>
        <translation>Exponent 2. ventilu:</translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation>Regulátor rychlosti</translation>
    </message>
    <message>
        <source>Max. Dopředu:</source>
        <translation>Max. Dopředu:</translation>
    </message>
    <message>
        <source>Max. Dozadu:</source>
        <translation>Max. Dozadu:</translation>
    </message>
    <message>
        <source>Nejmenší nastavení:</source>
        <translation>Nejmenší nastavení:</translation>
    </message>
    <message>
        <source> Typ ventilu </source>
        <translation> Typ ventilu </translation>
    </message>
    <message>
        <source>Jednokanálový-ventil|Dvoukanálový-Ventil</source>
        <translation>Jednokanálový ventil|Dvoukanálový ventil</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Tendr</source>
        <translation>Tendr</translation>
    </message>
    <message>
        <source>Tendr nezbytný:</source>
        <translation>Tendr nezbytný:</translation>
    </message>
    <message>
        <source>Kapacita uhlí:</source>
        <translation>Kapacita uhlí:</translation>
    </message>
    <message>
        <source>Kapacita vody:</source>
        <translation>Kapacita vody:</translation>
    </message>
    <message>
        <source>Kouř/Vývin páry</source>
        <translation>Kouř/Vývin páry</translation>
    </message>
    <message>
        <source>Max. vývin kouře:</source>
        <translation>Max. vývin kouře:</translation>
    </message>
    <message>
        <source>Koeficient vývinu:</source>
        <translation>Koeficient vývinu:</translation>
    </message>
    <message>
        <source>Množ. kouře na jedn. uhlí:</source>
        <translation>Množ. kouře na jedn. uhlí:</translation>
    </message>
    <message>
        <source>Max. úbytek vývinu kouře:</source>
        <translation>Max. úbytek vývinu kouře:</translation>
    </message>
    <message>
        <source>Spalování kouře:</source>
        <translation>Spalování kouře:</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Běžná spotřeba páry:</source>
        <translation>Běžná spotřeba páry:</translation>
    </message>
    <message>
        <source>Max. tlak horké páry:</source>
        <translation>Max. tlak horké páry:</translation>
    </message>
    <message>
        <source>Vodní sběrač</source>
        <translation>Vodní sběrač</translation>
    </message>
    <message>
        <source>Min. rychlost:</source>
        <translation>Min. rychlost:</translation>
    </message>
    <message>
        <source>Odolnost sběrače:</source>
        <translation>Odolnost sběrače:</translation>
    </message>
    <message>
        <source>Max. rychl. čerpání:</source>
        <translation>Max. rychl. čerpání:</translation>
    </message>
    <message>
        <source>Zpětný plamen</source>
        <translation>Zpětný plamen</translation>
    </message>
    <message>
        <source>Faktor:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>Selhání injektoru:</source>
        <translation>Selhání injektoru:</translation>
    </message>
    <message>
        <source>Faktor úbytku výkonu:</source>
        <translation>Faktor úbytku výkonu:</translation>
    </message>
    <message>
        <source>Snížení zpět. plamene otevřením válců:</source>
        <translation>Snížení zpět. plamene otevřením válců:</translation>
    </message>
    <message>
        <source>Zvýšení úbytku vody:</source>
        <translation>Zvýšení úbytku vody:</translation>
    </message>
    <message>
        <source>Teplota ohně:</source>
        <translation>Teplota ohně:</translation>
    </message>
    <message>
        <source>Množství ohně:</source>
        <translation>Množství ohně:</translation>
    </message>
    <message>
        <source>Množství vody v kotli:</source>
        <translation>Množství vody v kotli:</translation>
    </message>
    <message>
        <source>Tlak kotle:</source>
        <translation>Tlak kotle:</translation>
    </message>
    <message>
        <source>Zásoba vody v tendru:</source>
        <translation>Zásoba vody v tendru:</translation>
    </message>
    <message>
        <source>Uhlí v tendru:</source>
        <translation>Uhlí v tendru:</translation>
    </message>
    <message>
        <source>Množství kouře:</source>
        <translation>Množství kouře:</translation>
    </message>
    <message>
        <source>Stav plamenů:</source>
        <translation>Stav plamenů:</translation>
    </message>
    <message>
        <source>Kvalita uhlí:</source>
        <translation>Kvalita uhlí:</translation>
    </message>
    <message>
        <source>Svítí když..:</source>
        <translation>Svítí když..:</translation>
    </message>
</context>
<context>
    <name>TPlainView</name>
    <message>
        <source>Hlášení</source>
        <translation>Hlášení</translation>
    </message>
</context>
<context>
    <name>TPlugIn</name>
    <message>
        <source>Vorschau</source>
        <translation>Náhled</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>Čeština (vestavěné texty)</source>
        <translation>Čeština (vestavěné texty)</translation>
    </message>
</context>
<context>
    <name>TSimValue</name>
    <message>
        <source>Nekompatibilní jednotka míry</source>
        <translation>Nekompatibilní jednotka míry</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Entfernung</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Mikromikron</source>
        <translation>Mikromikrony</translation>
    </message>
    <message>
        <source>Angström</source>
        <translation>Angstrémy</translation>
    </message>
    <message>
        <source>Millimikron</source>
        <translation>Milimikrony</translation>
    </message>
    <message>
        <source>Mikron</source>
        <translation>Mikrony</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milimetry</translation>
    </message>
    <message>
        <source>Zentimeter</source>
        <translation>Centimetry</translation>
    </message>
    <message>
        <source>Dezimeter</source>
        <translation>Decimetry</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metry</translation>
    </message>
    <message>
        <source>Dekameter</source>
        <translation>Dekametry</translation>
    </message>
    <message>
        <source>Hektometer</source>
        <translation>Hektometry</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilometry</translation>
    </message>
    <message>
        <source>Megameter</source>
        <translation>Megametry</translation>
    </message>
    <message>
        <source>Gigameter</source>
        <translation>Gigametry</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Fuß</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yardy</translation>
    </message>
    <message>
        <source>Meilen</source>
        <translation>Míle</translation>
    </message>
    <message>
        <source>Seemeilen</source>
        <translation>Námořní míle</translation>
    </message>
    <message>
        <source>Astronomische Einheiten</source>
        <translation>Astronomické jednotky</translation>
    </message>
    <message>
        <source>Lichtjahre</source>
        <translation>Světelné roky</translation>
    </message>
    <message>
        <source>Parsec</source>
        <translation>Parseky</translation>
    </message>
    <message>
        <source>Ellen</source>
        <translation>Lokty</translation>
    </message>
    <message>
        <source>Faden</source>
        <translation>Sáhy</translation>
    </message>
    <message>
        <source>Furlong</source>
        <translation>Furlongy</translation>
    </message>
    <message>
        <source>Handbreit</source>
        <translation>Dlaně</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Kroky</translation>
    </message>
    <message>
        <source>Ruten</source>
        <translation>Pruty</translation>
    </message>
    <message>
        <source>Ketten</source>
        <translation>Řetězy</translation>
    </message>
    <message>
        <source>Glieder</source>
        <translation>Články</translation>
    </message>
    <message>
        <source>Pica</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Quadratmillimeter</source>
        <translation>Čtvereční milimetry</translation>
    </message>
    <message>
        <source>Quadratzentimeter</source>
        <translation>Čtvereční centimetry</translation>
    </message>
    <message>
        <source>Quadratdezimeter</source>
        <translation>Čtvereční decimetry</translation>
    </message>
    <message>
        <source>Quadratmeter</source>
        <translation>Čtvereční metry</translation>
    </message>
    <message>
        <source>Quadratdekameter</source>
        <translation>Čtvereční dekametry</translation>
    </message>
    <message>
        <source>Quadrathektometer</source>
        <translation>Čtvereční hektometry</translation>
    </message>
    <message>
        <source>Quadratkilometer</source>
        <translation>Čtvereční kilometry</translation>
    </message>
    <message>
        <source>Quadratzoll</source>
        <translation>Čtvereční palce</translation>
    </message>
    <message>
        <source>Quadratfuß</source>
        <translation>Čtvereční stopy</translation>
    </message>
    <message>
        <source>Quadratyard</source>
        <translation>Čtvereční yardy</translation>
    </message>
    <message>
        <source>Quadratmeilen</source>
        <translation>Čtvereční míle</translation>
    </message>
    <message>
        <source>Acre</source>
        <translation>Akry</translation>
    </message>
    <message>
        <source>Zentiar</source>
        <translation>Centiary</translation>
    </message>
    <message>
        <source>Ar</source>
        <translation>Ary</translation>
    </message>
    <message>
        <source>Hektar</source>
        <translation>Hektary</translation>
    </message>
    <message>
        <source>Quadratruten</source>
        <translation>Čtvereční pruty</translation>
    </message>
    <message>
        <source>Kubikmillimeter</source>
        <translation>Krychlové milimetry</translation>
    </message>
    <message>
        <source>Kubikzentimeter</source>
        <translation>Krychlové centimetry</translation>
    </message>
    <message>
        <source>Kubikdezimeter</source>
        <translation>Krychlové decimetry</translation>
    </message>
    <message>
        <source>Kubikmeter</source>
        <translation>Krychlové metry</translation>
    </message>
    <message>
        <source>Kubikdekameter</source>
        <translation>Krychlové dekametry</translation>
    </message>
    <message>
        <source>Kubikhektometer</source>
        <translation>Krychlové hektometry</translation>
    </message>
    <message>
        <source>Kubikkilometer</source>
        <translation>Krychlové kilometry</translation>
    </message>
    <message>
        <source>Kubikzoll</source>
        <translation>Krychlové palce</translation>
    </message>
    <message>
        <source>Kubikfuß</source>
        <translation>Krychlové stopy</translation>
    </message>
    <message>
        <source>Kubikyard</source>
        <translation>Krychlové yardy</translation>
    </message>
    <message>
        <source>Kubikmeilen</source>
        <translation>Krychlové míle</translation>
    </message>
    <message>
        <source>Milliliter</source>
        <translation>Mililitry</translation>
    </message>
    <message>
        <source>Zentiliter</source>
        <translation>Centilitry</translation>
    </message>
    <message>
        <source>Deziliter</source>
        <translation>Decilitry</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Litry</translation>
    </message>
    <message>
        <source>Dekaliter</source>
        <translation>Dekalitry</translation>
    </message>
    <message>
        <source>Hektoliter</source>
        <translation>Hektolitry</translation>
    </message>
    <message>
        <source>Kiloliter</source>
        <translation>Kilolitry</translation>
    </message>
    <message>
        <source>Acre-Fuß</source>
        <translation>Akr-stopy</translation>
    </message>
    <message>
        <source>Acre-Zoll</source>
        <translation>Akr-palce</translation>
    </message>
    <message>
        <source>Cord</source>
        <translation>Kordy</translation>
    </message>
    <message>
        <source>Cord-Fuß</source>
        <translation>Kord-stopy</translation>
    </message>
    <message>
        <source>Dezister</source>
        <translation>Decistery</translation>
    </message>
    <message>
        <source>Ster</source>
        <translation>Stery</translation>
    </message>
    <message>
        <source>Dekaster</source>
        <translation>Dekastery</translation>
    </message>
    <message>
        <source>Gallonen (US flüssig)</source>
        <translation>Galony (US, tekuté)</translation>
    </message>
    <message>
        <source>Quart (US flüssig)</source>
        <translation>Kvarty (US, tekuté)</translation>
    </message>
    <message>
        <source>Pint (US flüssig)</source>
        <translation>Pinty (US, tekuté)</translation>
    </message>
    <message>
        <source>Tassen (US)</source>
        <translation>Šálky (US)</translation>
    </message>
    <message>
        <source>Gill (US)</source>
        <translation>Gilly (US)</translation>
    </message>
    <message>
        <source>Unzen (US flüssig)</source>
        <translation>Unce (US, tekuté)</translation>
    </message>
    <message>
        <source>Esslöffel (US)</source>
        <translation>Polévkové lžíce (US)</translation>
    </message>
    <message>
        <source>Teelöffel (US)</source>
        <translation>Čajové lžičky (US)</translation>
    </message>
    <message>
        <source>Gallonen (US trocken)</source>
        <translation>Galony (US, suché)</translation>
    </message>
    <message>
        <source>Quart (US trocken)</source>
        <translation>Kvarty (US, suché)</translation>
    </message>
    <message>
        <source>Pint (US trocken)</source>
        <translation>Pinty (US, suché)</translation>
    </message>
    <message>
        <source>Peck (US)</source>
        <translation>Pecky (US)</translation>
    </message>
    <message>
        <source>Eimer (US)</source>
        <translation>Vědra (US)</translation>
    </message>
    <message>
        <source>Bushel (US)</source>
        <translation>Bušly (US)</translation>
    </message>
    <message>
        <source>Gallonen (britisch)</source>
        <translation>Galony (britské)</translation>
    </message>
    <message>
        <source>Pottle (britisch)</source>
        <translation>Pottly (britské)</translation>
    </message>
    <message>
        <source>Quart (britisch)</source>
        <translation>Kvarty (britské)</translation>
    </message>
    <message>
        <source>Pint (britisch)</source>
        <translation>Pinty (britské)</translation>
    </message>
    <message>
        <source>Gill (britisch)</source>
        <translation>Gilly (britské)</translation>
    </message>
    <message>
        <source>Unzen (britisch)</source>
        <translation>Unce (britské)</translation>
    </message>
    <message>
        <source>Peck (britisch)</source>
        <translation>Pecky (britské)</translation>
    </message>
    <message>
        <source>Eimer (britisch)</source>
        <translation>Vědra (britská)</translation>
    </message>
    <message>
        <source>Bushel (britisch)</source>
        <translation>Bušly (britské)</translation>
    </message>
    <message>
        <source>Nanogramm</source>
        <translation>Nanogramy</translation>
    </message>
    <message>
        <source>Mikrogramm</source>
        <translation>Mikrogramy</translation>
    </message>
    <message>
        <source>Milligramm</source>
        <translation>Miligramy</translation>
    </message>
    <message>
        <source>Zentigramm</source>
        <translation>Centigramy</translation>
    </message>
    <message>
        <source>Dezigramm</source>
        <translation>Decigramy</translation>
    </message>
    <message>
        <source>Gramm</source>
        <translation>Gramy</translation>
    </message>
    <message>
        <source>Dekagramm</source>
        <translation>Dekagramy</translation>
    </message>
    <message>
        <source>Hektogramm</source>
        <translation>Hektogramy</translation>
    </message>
    <message>
        <source>Kilogramm</source>
        <translation>Kilogramy</translation>
    </message>
    <message>
        <source>Tonnen</source>
        <translation>Tuny</translation>
    </message>
    <message>
        <source>Drachmen</source>
        <translation>Drachmy</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grainy</translation>
    </message>
    <message>
        <source>Tonnen (US)</source>
        <translation>Tuny (US)</translation>
    </message>
    <message>
        <source>Tonnen (britisch)</source>
        <translation>Tuny (britské)</translation>
    </message>
    <message>
        <source>Unzen</source>
        <translation>Unce</translation>
    </message>
    <message>
        <source>Pfund</source>
        <translation>Libry</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Stupně Celsia</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelviny</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Stupně Fahrenheita</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>Stupně Rankina</translation>
    </message>
    <message>
        <source>Réaumur</source>
        <translation>Stupně Réaumura</translation>
    </message>
    <message>
        <source>Millisekunden</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Dny</translation>
    </message>
    <message>
        <source>Wochen</source>
        <translation>Týdny</translation>
    </message>
    <message>
        <source>Doppelwochen</source>
        <translation>Dvoutýdny</translation>
    </message>
    <message>
        <source>Monate</source>
        <translation>Měsíce</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>Roky</translation>
    </message>
    <message>
        <source>Jahrzehnte</source>
        <translation>Desetiletí</translation>
    </message>
    <message>
        <source>Jahrhunderte</source>
        <translation>Století</translation>
    </message>
    <message>
        <source>Jahrtausende</source>
        <translation>Tisíciletí</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Julianisches Datum</source>
        <translation>Juliánské datum</translation>
    </message>
    <message>
        <source>Modifiziertes julianisches Datum</source>
        <translation>Modifikované juliánské datum</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Síla</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Winkelgeschwindigkeit</source>
        <translation>Úhlová rychlost</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Proud</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <source>Reibungskonstante</source>
        <translation>Konstanta tření</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Točivý moment</translation>
    </message>
    <message>
        <source>Oberflächenspannung</source>
        <translation>Povrchové napětí</translation>
    </message>
    <message>
        <source>Beschleunigung</source>
        <translation>Zrychlení</translation>
    </message>
    <message>
        <source>Druckänderungsrate</source>
        <translation>Rychlost změny tlaku</translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation>Spotřeba</translation>
    </message>
    <message>
        <source>Füllrate</source>
        <translation>Rychlost plnění</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascaly</translation>
    </message>
    <message>
        <source>Millimeter Quecksilbersäule</source>
        <translation>Milimetry rtuťového sloupce</translation>
    </message>
    <message>
        <source>Kilopascal</source>
        <translation>Kilopascaly</translation>
    </message>
    <message>
        <source>Pfund/Quadratzoll</source>
        <translation>Libry/čtvereční palec</translation>
    </message>
    <message>
        <source>Kilogramm/Quadratzentimeter</source>
        <translation>Kilogramy/čtvereční centimetr</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bary</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newtony</translation>
    </message>
    <message>
        <source>Pfund (Kraft)</source>
        <translation>Libry (síla)</translation>
    </message>
    <message>
        <source>Kilonewton</source>
        <translation>Kilonewtony</translation>
    </message>
    <message>
        <source>Meter/Sekunde</source>
        <translation>Metry/sekundu</translation>
    </message>
    <message>
        <source>Kilometer/Stunde</source>
        <translation>Kilometry/hodinu</translation>
    </message>
    <message>
        <source>Meilen/Stunde</source>
        <translation>Míle/hodinu</translation>
    </message>
    <message>
        <source>rad/Sekunde</source>
        <translation>rad/sekundu</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Stupně</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>Watty</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>Koňské síly</translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation>Kilowatty</translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation>Miliampéry</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>Ampéry</translation>
    </message>
    <message>
        <source>Kiloampere</source>
        <translation>Kiloampéry</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volty</translation>
    </message>
    <message>
        <source>Kilovolt</source>
        <translation>Kilovolty</translation>
    </message>
    <message>
        <source>Newton/Meter/Sekunde</source>
        <translation>Newtony/metr/sekundu</translation>
    </message>
    <message>
        <source>NewtonMeter</source>
        <translation>Newtonmetry</translation>
    </message>
    <message>
        <source>Newton/Meter</source>
        <translation>Newtony/metr</translation>
    </message>
    <message>
        <source>Meter/Quadratsekunde</source>
        <translation>Metry/sekundu na druhou</translation>
    </message>
    <message>
        <source>Pascal/Sekunde</source>
        <translation>Pascaly/sekundu</translation>
    </message>
    <message>
        <source>mmHg/Sekunde</source>
        <translation>mmHg/sekundu</translation>
    </message>
    <message>
        <source>Kilopascal/Sekunde</source>
        <translation>Kilopascaly/sekundu</translation>
    </message>
    <message>
        <source>psi/Sekunde</source>
        <translation>psi/sekundu</translation>
    </message>
    <message>
        <source>kg/cm^2/Sekunde</source>
        <translation>kg/cm^2/sekundu</translation>
    </message>
    <message>
        <source>Bar/Sekunde</source>
        <translation>Bary/sekundu</translation>
    </message>
    <message>
        <source>Newton/rad/Sekunde</source>
        <translation>Newtony/radián/sekundu</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>Pfund/PS/Stunde</source>
        <translation>Libry/koňskou sílu/hodinu</translation>
    </message>
    <message>
        <source>Pfund/Stunde</source>
        <translation>Libry/hodinu</translation>
    </message>
    <message>
        <source>Zoll Quecksilbersäule</source>
        <translation>Palce rtuťového sloupce</translation>
    </message>
    <message>
        <source>inHg/Sekunde</source>
        <translation>inHg/sekundu</translation>
    </message>
    <message>
        <source>Kubikfuß/Sekunde</source>
        <translation>Krychlové stopy/sekundu</translation>
    </message>
    <message>
        <source>Liter/Sekunde</source>
        <translation>Litry/sekundu</translation>
    </message>
    <message>
        <source>Kubikmeter/Sekunde</source>
        <translation>Krychlové metry/sekundu</translation>
    </message>
    <message>
        <source>Liter/Stunde</source>
        <translation>Litry/hodinu</translation>
    </message>
    <message>
        <source>Gallonen/Stunde</source>
        <translation>Galony/hodinu</translation>
    </message>
    <message>
        <source>Incompatible conversion types [%1, %2]</source>
        <translation>Nekompatibilní jednotky [%1, %2]</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Reads wagon and engine files as the editor does and reports every problem found.
Folders are searched for .eng and .wag files, the OpenRails/ folders of vehicles
included. An include file is read with the files it includes, each named as
FILE: includes: PATH; problems in them name the included file. Each problem is printed as
FILE:LINE: error|warning: TEXT; a file that cannot be read as FILE: fatal: MESSAGE.
The summary goes to standard error. Exit status: 0 nothing reported,
1 warnings or errors, 2 a file could not be read, 64 bad usage.</source>
        <translation>Čte soubory vozů a lokomotiv stejně jako editor a hlásí každý nalezený problém.
V adresářích hledá soubory .eng a .wag, včetně adresářů OpenRails/ vozidel.
Vkládací soubor se čte se soubory, které vkládá, každý uvedený jako
SOUBOR: includes: CESTA; problémy v nich uvádějí vložený soubor. Každý problém se vypíše jako
SOUBOR:ŘÁDEK: error|warning: TEXT; soubor, který nelze přečíst, jako SOUBOR: fatal: ZPRÁVA.
Souhrn jde na standardní chybový výstup. Návratový kód: 0 nic nenahlášeno,
1 varování nebo chyby, 2 soubor nešlo přečíst, 64 chybné použití.</translation>
    </message>
    <message>
        <source>A vehicle file or a folder.</source>
        <translation>Soubor vozidla nebo adresář.</translation>
    </message>
    <message>
        <source>Print one JSON object per file instead of lines.</source>
        <translation>Místo řádků vypsat jeden objekt JSON na soubor.</translation>
    </message>
    <message>
        <source>Also print a note for each recognised Open Rails parameter (JSON always has them).</source>
        <translation>Vypsat i poznámku ke každému rozpoznanému parametru Open Rails (JSON je obsahuje vždy).</translation>
    </message>
    <message>
        <source>Read N files at once (default: all cores).</source>
        <translation>Číst N souborů najednou (výchozí: všechna jádra).</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zobrazit tuto nápovědu.</translation>
    </message>
    <message>
        <source>The plain file.</source>
        <translation>Nekomprimovaný soubor.</translation>
    </message>
    <message>
        <source>The compressed file to write.</source>
        <translation>Komprimovaný soubor, který se zapíše.</translation>
    </message>
    <message>
        <source>The compressed file.</source>
        <translation>Komprimovaný soubor.</translation>
    </message>
    <message>
        <source>The plain file to write.</source>
        <translation>Nekomprimovaný soubor, který se zapíše.</translation>
    </message>
    <message>
        <source>Prints the value of each parameter, one line each, as saving writes it (an
empty line when the file does not set it). PATH is the file&apos;s own block and
parameter names from the section down, such as Wagon.Mass,
Wagon.Coupling[2].Spring.Stiffness or Engine.EngineControllers.Throttle;
case does not matter, [N] counts repeated blocks from 1.
Exit status: 0, 1 a path that names no parameter, 2 the file could not be read, 64.</source>
        <translation>Vypíše hodnotu každého parametru, jednu na řádek, tak jak ji zapíše uložení
(prázdný řádek, když ji soubor nenastavuje). PATH jsou jména bloků a parametrů
souboru od sekce dolů, například Wagon.Mass,
Wagon.Coupling[2].Spring.Stiffness nebo Engine.EngineControllers.Throttle;
na velikosti písmen nezáleží, [N] čísluje opakované bloky od 1.
Návratový kód: 0, 1 cesta nepojmenovává žádný parametr, 2 soubor nešlo přečíst, 64.</translation>
    </message>
    <message>
        <source>A wagon or engine file.</source>
        <translation>Soubor vozu nebo lokomotivy.</translation>
    </message>
    <message>
        <source>A parameter.</source>
        <translation>Parametr.</translation>
    </message>
    <message>
        <source>Sets parameters in each file and saves it with the editor&apos;s backups, keeping
the file&apos;s text: only the values set change. VALUE is written as in the file
(180t, 2.5*176.1t, a quoted formula, a name); PATH as for get. A file where a
path names no parameter or a value is refused is left as it was.
Exit status: 0, 1 a path or value was refused, 2 a file could not be read or
saved, 64.</source>
        <translation>Nastaví parametry v každém souboru a uloží jej se zálohami editoru, se zachováním
textu souboru: změní se jen nastavené hodnoty. VALUE se píše jako v souboru
(180t, 2.5*176.1t, vzorec v uvozovkách, jméno); PATH jako u get. Soubor, v němž
cesta nepojmenovává žádný parametr nebo je hodnota odmítnuta, zůstane, jak byl.
Návratový kód: 0, 1 cesta nebo hodnota byla odmítnuta, 2 soubor nešlo přečíst nebo
uložit, 64.</translation>
    </message>
    <message>
        <source>A parameter and its new value.</source>
        <translation>Parametr a jeho nová hodnota.</translation>
    </message>
    <message>
        <source>Rewrite the whole file in the simulator&apos;s order instead.</source>
        <translation>Místo toho přepsat celý soubor v pořadí simulátoru.</translation>
    </message>
    <message>
        <source>Also save read-only files, and rewrite files that could not be read completely.</source>
        <translation>Uložit i soubory pouze pro čtení a přepsat i soubory, které nešlo přečíst celé.</translation>
    </message>
    <message>
        <source>report the problems of wagon and engine files (files or folders)</source>
        <translation>nahlásit problémy souborů vozů a lokomotiv (soubory nebo adresáře)</translation>
    </message>
    <message>
        <source>write the text that saving a vehicle file would write</source>
        <translation>vypsat text, který by zapsalo uložení souboru vozidla</translation>
    </message>
    <message>
        <source>read and save vehicle files through the model</source>
        <translation>přečíst a uložit soubory vozidel přes model</translation>
    </message>
    <message>
        <source>print parameters of a vehicle file</source>
        <translation>vypsat parametry souboru vozidla</translation>
    </message>
    <message>
        <source>set parameters in vehicle files, keeping their text</source>
        <translation>nastavit parametry v souborech vozidel se zachováním jejich textu</translation>
    </message>
    <message>
        <source>convert an ACE texture into a PNG picture</source>
        <translation>převést texturu ACE na obrázek PNG</translation>
    </message>
    <message>
        <source>convert a picture into a 24-bit ACE texture</source>
        <translation>převést obrázek na 24bitovou texturu ACE</translation>
    </message>
    <message>
        <source>Wagon and engine files, ACE textures and compressed simulator files from the
command line.

Commands:
</source>
        <translation>Soubory vozů a lokomotiv, textury ACE a komprimované soubory simulátoru z
příkazové řádky.

Příkazy:
</translation>
    </message>
    <message>
        <source>
&apos;corvane-cli COMMAND --help&apos; describes a command.
</source>
        <translation>
&apos;corvane-cli PŘÍKAZ --help&apos; popíše příkaz.
</translation>
    </message>
    <message>
        <source>Converts an ACE texture, plain or compressed, into a PNG picture. Transparent
texels of textures with a mask become transparent pixels. With --size the
picture is shrunk to fit a square of N pixels, keeping its aspect (a preview).
Exit status: 0, 2 the texture could not be converted, 64 bad usage.</source>
        <translation>Převede texturu ACE, nekomprimovanou i komprimovanou, na obrázek PNG. Průhledné
texely textur s maskou se stanou průhlednými pixely. S --size se obrázek
zmenší do čtverce N pixelů se zachováním poměru stran (náhled).
Návratový kód: 0, 2 texturu nešlo převést, 64 chybné použití.</translation>
    </message>
    <message>
        <source>The texture to read.</source>
        <translation>Textura, která se přečte.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>Obrázek, který se zapíše.</translation>
    </message>
    <message>
        <source>Fit the picture into N x N pixels; smaller pictures stay as they are.</source>
        <translation>Vměstnat obrázek do N x N pixelů; menší obrázky zůstanou, jak jsou.</translation>
    </message>
    <message>
        <source>Converts a picture (PNG or another format Qt reads) into a 24-bit planar ACE
texture. Transparency is dropped with a warning.
Exit status: 0, 1 transparency dropped, 2 the picture could not be converted, 64.</source>
        <translation>Převede obrázek (PNG nebo jiný formát, který Qt čte) na 24bitovou planární texturu
ACE. Průhlednost se s varováním zahodí.
Návratový kód: 0, 1 průhlednost zahozena, 2 obrázek nešlo převést, 64.</translation>
    </message>
    <message>
        <source>The picture to read.</source>
        <translation>Obrázek, který se přečte.</translation>
    </message>
    <message>
        <source>The texture to write.</source>
        <translation>Textura, která se zapíše.</translation>
    </message>
    <message>
        <source>Write the compressed form of the texture.</source>
        <translation>Zapsat komprimovanou podobu textury.</translation>
    </message>
    <message>
        <source>Writes to standard output, as UTF-8 without byte-order mark, exactly the text
that saving the file would write. Problems found while reading go to standard
error. Exit status: 0, 1 problems reported, 2 the file could not be read, 64.</source>
        <translation>Vypíše na standardní výstup, jako UTF-8 bez značky pořadí bajtů, přesně ten text,
který by zapsalo uložení souboru. Problémy nalezené při čtení jdou na standardní
chybový výstup. Návratový kód: 0, 1 nahlášeny problémy, 2 soubor nešlo přečíst, 64.</translation>
    </message>
    <message>
        <source>Print what saving that keeps the file&apos;s text would write.</source>
        <translation>Vypsat, co by zapsalo uložení se zachováním textu souboru.</translation>
    </message>
    <message>
        <source>Reads each file through the model and saves it again: in place with the
editor&apos;s backups (.org for the first version saved over, .~eng or .~wag
for the previous one), or with --output into DIR under the same name without backups.
The file is rewritten whole in the simulator&apos;s order, or with --keep keeps its
text and changes only what reading it changed.
A file that cannot be read is left untouched. Problems go to standard error.
Exit status: 0, 1 problems reported, 2 a file could not be read or saved, 64.</source>
        <translation>Přečte každý soubor přes model a znovu jej uloží: na místě se zálohami editoru
(.org pro první přepsanou verzi, .~eng nebo .~wag pro předchozí), nebo s --output
do DIR pod stejným jménem bez záloh.
Soubor se přepíše celý v pořadí simulátoru, nebo s --keep zachová svůj
text a změní jen to, co změnilo jeho čtení.
Soubor, který nelze přečíst, zůstane nedotčen. Problémy jdou na standardní chybový výstup.
Návratový kód: 0, 1 nahlášeny problémy, 2 soubor nešlo přečíst nebo uložit, 64.</translation>
    </message>
    <message>
        <source>Save into DIR instead of in place.</source>
        <translation>Uložit do DIR místo na původní místo.</translation>
    </message>
    <message>
        <source>Keep the file&apos;s text.</source>
        <translation>Zachovat text souboru.</translation>
    </message>
    <message>
        <source>Also save files that could not be read completely, and read-only files.</source>
        <translation>Uložit i soubory, které nešlo přečíst celé, a soubory pouze pro čtení.</translation>
    </message>
    <message>
        <source>With -o or --in-place: the files, any number.</source>
        <translation>S -o nebo --in-place: soubory, libovolný počet.</translation>
    </message>
    <message>
        <source>Write each FILE into DIR under its own name, without backups.</source>
        <translation>Zapsat každý FILE do DIR pod jeho vlastním jménem, bez záloh.</translation>
    </message>
    <message>
        <source>Replace each FILE, keeping the version first replaced as FILE.org.</source>
        <translation>Nahradit každý FILE; verze nahrazená jako první zůstane jako FILE.org.</translation>
    </message>
    <message>
        <source>Compresses plain simulator files (ones that start with &quot;SIMISA@@@@@@@@@@&quot;) into
the simulator&apos;s compressed form: IN into OUT, or each FILE into DIR under its own
name, or each FILE in place. A file that cannot be compressed is left as it was.
Exit status: 0, 2 a file could not be compressed or saved, 64 bad usage.</source>
        <translation>Zkomprimuje nekomprimované soubory simulátoru (začínající &quot;SIMISA@@@@@@@@@@&quot;) do
komprimované podoby simulátoru: IN do OUT, nebo každý FILE do DIR pod jeho vlastním
jménem, nebo každý FILE na místě. Soubor, který nejde zkomprimovat, zůstane, jak byl.
Návratový kód: 0, 2 soubor nešlo zkomprimovat nebo uložit, 64 chybné použití.</translation>
    </message>
    <message>
        <source>Decompresses compressed simulator files into their plain form: IN into OUT, or
each FILE into DIR under its own name, or each FILE in place. A file that is not
compressed is written unchanged (in place: left as it is).
Exit status: 0, 2 a file could not be decompressed or saved, 64 bad usage.</source>
        <translation>Rozbalí komprimované soubory simulátoru do nekomprimované podoby: IN do OUT, nebo
každý FILE do DIR pod jeho vlastním jménem, nebo každý FILE na místě. Soubor, který
není komprimovaný, se zapíše beze změny (na místě: zůstane, jak je).
Návratový kód: 0, 2 soubor nešlo rozbalit nebo uložit, 64 chybné použití.</translation>
    </message>
    <message>
        <source>With --in-place: also replace read-only files.</source>
        <translation>S --in-place: nahradit i soubory pouze pro čtení.</translation>
    </message>
    <message>
        <source>decompress compressed simulator files</source>
        <translation>rozbalit komprimované soubory simulátoru</translation>
    </message>
    <message>
        <source>compress plain simulator files</source>
        <translation>zkomprimovat nekomprimované soubory simulátoru</translation>
    </message>
</context>
</TS>
