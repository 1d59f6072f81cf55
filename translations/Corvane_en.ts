<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>ChartModule</name>
    <message>
        <source>Knihovnu grafů %1 nelze načíst: %2</source>
        <translation>Cannot load the chart library %1: %2</translation>
    </message>
</context>
<context>
    <name>EngineControllers</name>
    <message>
        <source>Advance warning system button</source>
        <translation>Advance warning system button</translation>
    </message>
    <message>
        <source>Bail off button</source>
        <translation>Bail off button</translation>
    </message>
    <message>
        <source>Bell toggle button</source>
        <translation>Bell toggle button</translation>
    </message>
    <message>
        <source>Blower</source>
        <translation>Blower</translation>
    </message>
    <message>
        <source>Dynamic Brake</source>
        <translation>Dynamic brake</translation>
    </message>
    <message>
        <source>Engine Brake</source>
        <translation>Engine brake</translation>
    </message>
    <message>
        <source>Hand Brake</source>
        <translation>Handbrake</translation>
    </message>
    <message>
        <source>Train Brake</source>
        <translation>Train brake</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>Combined Controller</source>
        <translation>Combined controller</translation>
    </message>
    <message>
        <source>Reverser</source>
        <translation>Reverser</translation>
    </message>
    <message>
        <source>Cylinder Cock Lever</source>
        <translation>Cylinder cocks lever</translation>
    </message>
    <message>
        <source>Dampers (front)</source>
        <translation>Dampers (front)</translation>
    </message>
    <message>
        <source>Dampers (back)</source>
        <translation>Dampers (back)</translation>
    </message>
    <message>
        <source>Emergency stop button</source>
        <translation>Emergency stop button</translation>
    </message>
    <message>
        <source>Emergency stop reset button</source>
        <translation>Emergency stop reset button</translation>
    </message>
    <message>
        <source>Engine braking button</source>
        <translation>Engine braking button</translation>
    </message>
    <message>
        <source>Firebox Doors</source>
        <translation>Firebox doors</translation>
    </message>
    <message>
        <source>Gear lever</source>
        <translation>Gear lever</translation>
    </message>
    <message>
        <source>Headlights</source>
        <translation>Headlights</translation>
    </message>
    <message>
        <source>Steam Heat Pressure</source>
        <translation>Steam heat pressure</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <source>Steam Injector 1</source>
        <translation>Steam injector 1</translation>
    </message>
    <message>
        <source>Water Injector 1</source>
        <translation>Water injector 1</translation>
    </message>
    <message>
        <source>Steam Injector 2</source>
        <translation>Steam injector 2</translation>
    </message>
    <message>
        <source>Water Injector 2</source>
        <translation>Water injector 2</translation>
    </message>
    <message>
        <source>Pantograph</source>
        <translation>Pantograph</translation>
    </message>
    <message>
        <source>Regulator</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Sanders</source>
        <translation>Sanders</translation>
    </message>
    <message>
        <source>Shovelling Rate</source>
        <translation>Shovelling rate</translation>
    </message>
    <message>
        <source>Simple control</source>
        <translation>Simple control</translation>
    </message>
    <message>
        <source>Small Ejector or Compressor</source>
        <translation>Small ejector or compressor</translation>
    </message>
    <message>
        <source>Taillights</source>
        <translation>Taillights</translation>
    </message>
    <message>
        <source>Alerter Reset Button</source>
        <translation>Alerter reset button</translation>
    </message>
    <message>
        <source>Water Scoop</source>
        <translation>Water scoop</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Whistle</translation>
    </message>
    <message>
        <source>HighLowAcceleration</source>
        <translation>HighLowAcceleration</translation>
    </message>
    <message>
        <source>Wipers</source>
        <translation>Wipers</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>&apos;$%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Can&apos;t convert from &lt;%1&gt; to &lt;%2&gt;</source>
        <translation>Can&apos;t convert from &lt;%1&gt; to &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Invalid number &lt;%1&gt;</source>
        <translation>Invalid number &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Formula nested too deeply</source>
        <translation>Formula nested too deeply</translation>
    </message>
    <message>
        <source>Unsupported measure arithmetic</source>
        <translation>Unsupported measure arithmetic</translation>
    </message>
</context>
<context>
    <name>FreightTypes</name>
    <message>
        <source>Zrní</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Uhlí</source>
        <translation>Coal</translation>
    </message>
    <message>
        <source>Štěrk</source>
        <translation>Gravel</translation>
    </message>
    <message>
        <source>Písek</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Voda</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Nafta</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Pošta</source>
        <translation>Mail</translation>
    </message>
</context>
<context>
    <name>OrtsParams</name>
    <message>
        <source>ovladač: min max krok výchozí NumNotches ( … )</source>
        <translation>controller: min max step default NumNotches ( … )</translation>
    </message>
    <message>
        <source>dvě síly (N, kN, lbf)</source>
        <translation>two forces (N, kN, lbf)</translation>
    </message>
    <message>
        <source>dvě vzdálenosti (m, cm, mm, in)</source>
        <translation>two distances (m, cm, mm, in)</translation>
    </message>
    <message>
        <source>síla (N, lbf)</source>
        <translation>force (N, lbf)</translation>
    </message>
    <message>
        <source>síla na rychlost (N/m/s, lbf/mph)</source>
        <translation>force per speed (N/m/s, lbf/mph)</translation>
    </message>
    <message>
        <source>síla na čtverec rychlosti (N/(m/s)^2, lbf/mph^2)</source>
        <translation>force per speed squared (N/(m/s)^2, lbf/mph^2)</translation>
    </message>
    <message>
        <source>Roller, Friction nebo Low</source>
        <translation>Roller, Friction or Low</translation>
    </message>
    <message>
        <source>rychlost (m/s, km/h, mph)</source>
        <translation>speed (m/s, km/h, mph)</translation>
    </message>
    <message>
        <source>vzdálenost (m, mm, in)</source>
        <translation>distance (m, mm, in)</translation>
    </message>
    <message>
        <source>vzdálenost (m, ft, in)</source>
        <translation>distance (m, ft, in)</translation>
    </message>
    <message>
        <source>vzdálenost (in, m)</source>
        <translation>distance (in, m)</translation>
    </message>
    <message>
        <source>vzdálenost (m, ft)</source>
        <translation>distance (m, ft)</translation>
    </message>
    <message>
        <source>počet náprav</source>
        <translation>number of axles</translation>
    </message>
    <message>
        <source>počet podvozků</source>
        <translation>number of bogies</translation>
    </message>
    <message>
        <source>blok: ORTSCurtius_Kniffler ( A B C D ), ORTSSlipWarningThreshold ( % ), Wheelset ( … )</source>
        <translation>block: ORTSCurtius_Kniffler ( A B C D ), ORTSSlipWarningThreshold ( % ), Wheelset ( … )</translation>
    </message>
    <message>
        <source>blok: Pantograph ( Delay ( s ) ) pro každý sběrač</source>
        <translation>block: Pantograph ( Delay ( s ) ) for each pantograph</translation>
    </message>
    <message>
        <source>hmotnost (kg, lb)</source>
        <translation>mass (kg, lb)</translation>
    </message>
    <message>
        <source>tabulka: rychlost (km/h) a součinitel tření</source>
        <translation>table: speed (km/h) and friction coefficient</translation>
    </message>
    <message>
        <source>změna tlaku (psi/s, bar/min)</source>
        <translation>pressure rate (psi/s, bar/min)</translation>
    </message>
    <message>
        <source>změna tlaku (psi/s, bar/s)</source>
        <translation>pressure rate (psi/s, bar/s)</translation>
    </message>
    <message>
        <source>0 nebo 1</source>
        <translation>0 or 1</translation>
    </message>
    <message>
        <source>HeatingBoiler nebo Heated</source>
        <translation>HeatingBoiler or Heated</translation>
    </message>
    <message>
        <source>podíl (0 až 1)</source>
        <translation>fraction (0 to 1)</translation>
    </message>
    <message>
        <source>teplota (degC)</source>
        <translation>temperature (degC)</translation>
    </message>
    <message>
        <source>součinitel</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>vzdálenost (in, mm)</source>
        <translation>distance (in, mm)</translation>
    </message>
    <message>
        <source>tabulka: pára (lb/h) a voda (g-uk/h)</source>
        <translation>table: steam (lb/h) and water (g-uk/h)</translation>
    </message>
    <message>
        <source>tabulka: pára (lb/h) a palivo (g-uk/h)</source>
        <translation>table: steam (lb/h) and fuel (g-uk/h)</translation>
    </message>
    <message>
        <source>objem (g-uk, l)</source>
        <translation>volume (g-uk, l)</translation>
    </message>
    <message>
        <source>soubor skriptu (.cs)</source>
        <translation>script file (.cs)</translation>
    </message>
    <message>
        <source>soubor parametrů (.ini)</source>
        <translation>parameter file (.ini)</translation>
    </message>
    <message>
        <source>soubor zvuků (.sms)</source>
        <translation>sound file (.sms)</translation>
    </message>
    <message>
        <source>Manual nebo soubor skriptu (.cs)</source>
        <translation>Manual or a script file (.cs)</translation>
    </message>
    <message>
        <source>čas (s)</source>
        <translation>time (s)</translation>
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
        <translation>number of driven axles</translation>
    </message>
    <message>
        <source>hmotnost (kg, t, lb)</source>
        <translation>mass (kg, t, lb)</translation>
    </message>
    <message>
        <source>úhly klik (rad, deg)</source>
        <translation>crank angles (rad, deg)</translation>
    </message>
    <message>
        <source>tabulky: regulátor (0 až 1), rychlost (m/s) a síla (N)</source>
        <translation>tables: throttle (0 to 1), speed (m/s) and force (N)</translation>
    </message>
    <message>
        <source>tabulka: rychlost (m/s) a síla (N)</source>
        <translation>table: speed (m/s) and force (N)</translation>
    </message>
    <message>
        <source>blok: počet motorů a Diesel ( … ) pro každý</source>
        <translation>block: number of engines and Diesel ( … ) for each</translation>
    </message>
    <message>
        <source>výkon (W, kW, hp)</source>
        <translation>power (W, kW, hp)</translation>
    </message>
    <message>
        <source>otáčky za minutu</source>
        <translation>revolutions per minute</translation>
    </message>
    <message>
        <source>Mechanic nebo Electric</source>
        <translation>Mechanic or Electric</translation>
    </message>
    <message>
        <source>A, B nebo C</source>
        <translation>A, B or C</translation>
    </message>
    <message>
        <source>Friction, Fluid nebo Scoop</source>
        <translation>Friction, Fluid or Scoop</translation>
    </message>
    <message>
        <source>síla pro každý převodový stupeň (N, kN, lbf)</source>
        <translation>force for each gear (N, kN, lbf)</translation>
    </message>
    <message>
        <source>Simple, Compound nebo Geared</source>
        <translation>Simple, Compound or Geared</translation>
    </message>
    <message>
        <source>Saturated nebo Superheated</source>
        <translation>Saturated or Superheated</translation>
    </message>
    <message>
        <source>plocha (ft^2, m^2)</source>
        <translation>area (ft^2, m^2)</translation>
    </message>
    <message>
        <source>výhřevnost (btu/lb, kJ/kg)</source>
        <translation>calorific value (btu/lb, kJ/kg)</translation>
    </message>
    <message>
        <source>hmotnostní tok (lb/h, kg/h)</source>
        <translation>mass flow (lb/h, kg/h)</translation>
    </message>
    <message>
        <source>součinitel (0,7 až 0,85)</source>
        <translation>factor (0.7 to 0.85)</translation>
    </message>
    <message>
        <source>převodové poměry</source>
        <translation>gear ratios</translation>
    </message>
    <message>
        <source>zdvihy pístu za minutu</source>
        <translation>piston strokes per minute</translation>
    </message>
    <message>
        <source>podíl (méně než 1)</source>
        <translation>fraction (less than 1)</translation>
    </message>
    <message>
        <source>součinitel vedení tepla (BTU/(ft^2·h)/(in/°F))</source>
        <translation>thermal conductivity (BTU/(ft^2·h)/(in/°F))</translation>
    </message>
    <message>
        <source>tabulka</source>
        <translation>table</translation>
    </message>
    <message>
        <source>podíl zdvihu</source>
        <translation>fraction of the stroke</translation>
    </message>
    <message>
        <source>podíl</source>
        <translation>fraction</translation>
    </message>
    <message>
        <source>změna tlaku (psi/s)</source>
        <translation>pressure rate (psi/s)</translation>
    </message>
</context>
<context>
    <name>ResString</name>
    <message>
        <source>Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny.</source>
        <translation>Only 9 parameters are allowed. The extra parameters will be removed.</translation>
    </message>
    <message>
        <source>   Navigační lišta</source>
        <translation>   Navigation bar</translation>
    </message>
    <message>
        <source> Hledat </source>
        <translation> Search </translation>
    </message>
    <message>
        <source>&amp;Hledej</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Jenom na popředí</source>
        <translation>Stay on top</translation>
    </message>
    <message>
        <source>Nebyl nalezen žádný parametr.</source>
        <translation>No parameter found.</translation>
    </message>
    <message>
        <source>Výsledky hledání</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Vyhledávání &lt;%s&gt; zjistilo %d výskyt(ů)</source>
        <translation>Searching for &lt;%s&gt; found %d match(es)</translation>
    </message>
    <message>
        <source>Výsledky %d až %d</source>
        <translation>Results %d to %d</translation>
    </message>
    <message>
        <source>Na popředí</source>
        <translation>On top</translation>
    </message>
    <message>
        <source>Typ vozidla/Data</source>
        <translation>Vehicle type/Data</translation>
    </message>
    <message>
        <source>Fyz. veličiny</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>Podvozek</source>
        <translation>Running gear</translation>
    </message>
    <message>
        <source>Spřáhla/Nárazníky</source>
        <translation>Couplings/Buffers</translation>
    </message>
    <message>
        <source>1. spřáhlo</source>
        <translation>Coupling 1</translation>
    </message>
    <message>
        <source>2. spřáhlo</source>
        <translation>Coupling 2</translation>
    </message>
    <message>
        <source>Nárazník</source>
        <translation>Buffers</translation>
    </message>
    <message>
        <source>Náklad/Náplně</source>
        <translation>Freight/Capacities</translation>
    </message>
    <message>
        <source>Interiér</source>
        <translation>Passenger view</translation>
    </message>
    <message>
        <source>Světla</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation>Brakes</translation>
    </message>
    <message>
        <source>Brzdový systém</source>
        <translation>Brake system</translation>
    </message>
    <message>
        <source>Brzdící ústrojí</source>
        <translation>Brake equipment</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Podtlaková brzda</source>
        <translation>Vacuum brake</translation>
    </message>
    <message>
        <source>Tlaková brzda</source>
        <translation>Air brake</translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation>Train brake</translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation>Engine brake</translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation>Dynamic brake</translation>
    </message>
    <message>
        <source>Lokomotiva</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Ovladač</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Monitorování</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Parní loko</source>
        <translation>Steam engine</translation>
    </message>
    <message>
        <source>Topeniště/Kotel</source>
        <translation>Firebox/Boiler</translation>
    </message>
    <message>
        <source>Válec/Pojistný ventil</source>
        <translation>Cylinders/Safety valve</translation>
    </message>
    <message>
        <source>Parní injektor/Dmychadlo</source>
        <translation>Injectors/Blower</translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Proměnné</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Motorová loko</source>
        <translation>Diesel engine</translation>
    </message>
    <message>
        <source>Převodovka</source>
        <translation>Gearbox</translation>
    </message>
    <message>
        <source>Popis/Ovládání</source>
        <translation>Description/Controls</translation>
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
        <translation>Editor for Microsoft Train Simulator vehicle files (wagons *.wag, engines *.eng).</translation>
    </message>
    <message>
        <source>Soubory vozidel, které se otevřou.</source>
        <translation>Vehicle files to open.</translation>
    </message>
</context>
<context>
    <name>TACEGraphic</name>
    <message>
        <source>ACEGraphic: Clipboard-Operationen sind nicht erlaubt</source>
        <translation>ACEGraphic: clipboard operations are not allowed</translation>
    </message>
    <message>
        <source>ACEGraphic: Datei %1 kann nicht gelesen werden. [%2]</source>
        <translation>ACEGraphic: cannot read the file %1. [%2]</translation>
    </message>
    <message>
        <source>ACEGraphic: Datei kann nicht gelesen werden.</source>
        <translation>ACEGraphic: cannot read the file.</translation>
    </message>
    <message>
        <source>ACEGraphic: Speichern ist nicht erlaubt</source>
        <translation>ACEGraphic: saving is not allowed</translation>
    </message>
    <message>
        <source>ACE-Grafikdateien (*.ace)|*.ace</source>
        <translation>ACE textures (*.ace)|*.ace</translation>
    </message>
    <message>
        <source>ACE-Grafikdateien</source>
        <translation>ACE textures</translation>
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
        <translation>Phone:</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>Poděkování autorům knihovny zlib, na které stojí textury ACE:</source>
        <translation>Thanks to the authors of the zlib library, on which the ACE textures rely:</translation>
    </message>
    <message>
        <source>Tento program je svobodný software, šířený podle GNU General Public License v naději, že bude užitečný, avšak BEZ JAKÉKOLIV ZÁRUKY.</source>
        <translation>This program is free software, distributed under the GNU General Public License in the hope that it will be useful, but WITHOUT ANY WARRANTY.</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Číst GPL</source>
        <translation>Read the GPL</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TAlphaColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>&amp;Alpha:</source>
        <translation>&amp;Alpha:</translation>
    </message>
</context>
<context>
    <name>TDlgOptions</name>
    <message>
        <source>Klikněte pravou myší na jednotku, a zvolte jinou.</source>
        <translation>Right-click a unit to choose another one.</translation>
    </message>
    <message>
        <source>&amp;Velikost/Délka:</source>
        <translation>&amp;Size/Length:</translation>
    </message>
    <message>
        <source>&amp;Tlak:</source>
        <translation>&amp;Pressure:</translation>
    </message>
    <message>
        <source>Rychlost:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>&amp;Objem:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>&amp;Síla:</source>
        <translation>&amp;Force:</translation>
    </message>
    <message>
        <source>&amp;Výkon:</source>
        <translation>&amp;Power:</translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Jednotky</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>&amp;Volba jazyka</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Určete, v kterém adresáři má být vagón/lokomotiva vytvořen:</source>
        <translation>Choose the folder in which new wagons and engines are created:</translation>
    </message>
    <message>
        <source>v Trainset-adresáři MSTS:</source>
        <translation>in the Trainset folder of MSTS:</translation>
    </message>
    <message>
        <source>v adresáři:</source>
        <translation>in the folder:</translation>
    </message>
    <message>
        <source>ptát se pokaždé</source>
        <translation>ask every time</translation>
    </message>
    <message>
        <source>Vyberte co se má udělat se zvukovými soubory na kterése odkazuje konfigurační soubor:</source>
        <translation>Choose what happens with the sound files the vehicle file refers to:</translation>
    </message>
    <message>
        <source>automaticky kopírovat data do Sound-adresáře</source>
        <translation>copy the files into the sound folder automatically</translation>
    </message>
    <message>
        <source>data nekopírovat, nastavit odkaz</source>
        <translation>do not copy the files, link to them</translation>
    </message>
    <message>
        <source>Zvolte upřednostňované jednotky pro každou kategorii:</source>
        <translation>Choose the preferred unit of each kind:</translation>
    </message>
    <message>
        <source>Zpět na standadní</source>
        <translation>Back to defaults</translation>
    </message>
    <message>
        <source>Zvolte váš jazyk:</source>
        <translation>Choose your language:</translation>
    </message>
    <message>
        <source>Aktivovat</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Musíte Corvane ukončit a znovu otevřít, aby se nový jazyk aktivoval.</source>
        <translation>Quit and restart Corvane to use the new language.</translation>
    </message>
    <message>
        <source>Wählen Sie einen Ordner:</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>Ukládání</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>zachovat text souboru, změnit jen upravené hodnoty</source>
        <translation>keep the file&apos;s text, change only the edited values</translation>
    </message>
    <message>
        <source>přepsat celý soubor v pořadí simulátoru</source>
        <translation>rewrite the whole file in the simulator&apos;s order</translation>
    </message>
    <message>
        <source>Musíte zadat platnou cestu nebo vybrat «ptát se pokaždé»</source>
        <translation>Enter a valid folder or choose «ask every time»</translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>%1 [schreibgeschützt]</source>
        <translation>%1 [read-only]</translation>
    </message>
    <message>
        <source>(Řádek %1): </source>
        <translation>(Line %1): </translation>
    </message>
    <message>
        <source>[Chyba] </source>
        <translation>[Error] </translation>
    </message>
    <message>
        <source>[Varování] </source>
        <translation>[Warning] </translation>
    </message>
</context>
<context>
    <name>TEditActions</name>
    <message>
        <source>&amp;Úpravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znovu</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Zpět: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Znovu: %1</source>
        <translation>Redo: %1</translation>
    </message>
</context>
<context>
    <name>TEngDocument</name>
    <message>
        <source>Wagon-Sekce ocekavana. </source>
        <translation>Wagon section expected. </translation>
    </message>
    <message>
        <source>[Chyba]  (Radek %1): «(» ocekavan, ale  «%2» naleyeno.</source>
        <translation>[Error] (Line %1): «(» expected, but «%2» found.</translation>
    </message>
    <message>
        <source>%1 Svetel ocekavano, ale  %2 Svetel nalezeno. </source>
        <translation>%1 lights expected, but %2 lights found. </translation>
    </message>
    <message>
        <source>Engine-Sekce ocekavana. </source>
        <translation>Engine section expected. </translation>
    </message>
    <message>
        <source>Nalezena prebytecn&#xa0; hodnota.  </source>
        <translation>Surplus value found.  </translation>
    </message>
    <message>
        <source>Unerwartetes Dateiende.</source>
        <translation>Unexpected end of file.</translation>
    </message>
    <message>
        <source>«%1» ist nicht zulässig innerhalb von «%2».</source>
        <translation>«%1» is not allowed inside «%2».</translation>
    </message>
    <message>
        <source>%1: «)» ocekavan, ale  «%2» nalezen. </source>
        <translation>%1: «)» expected, but «%2» found. </translation>
    </message>
    <message>
        <source>%1: Ciselna hodnota ocekavana, ale  «%2» nalezena.</source>
        <translation>%1: Numeric value expected, but «%2» found.</translation>
    </message>
    <message>
        <source>%1: Ungültige Maßeinheit «%2».</source>
        <translation>%1: Invalid unit «%2».</translation>
    </message>
    <message>
        <source>%1: Ungültige Maßeinheit.</source>
        <translation>%1: Invalid unit.</translation>
    </message>
    <message>
        <source>%1 Verwende Standard «%2» stattdessen.</source>
        <translation>%1 Using the default «%2» instead.</translation>
    </message>
    <message>
        <source>%1: Ungültiges Element «%2»</source>
        <translation>%1: Invalid element «%2»</translation>
    </message>
    <message>
        <source>Byly zmeneny data &apos;%1&apos; souboru &quot;pouze pro ctení&quot;. Ulozte pod jiným názvem. Zvolíte li «Ignorovat», budou zmnny ztraceny.</source>
        <translation>The read-only file &apos;%1&apos; has been changed. Save it under another name. If you choose «Ignore», the changes will be lost.</translation>
    </message>
    <message>
        <source>Mají být změny v &apos;%1&apos; uloženy?</source>
        <translation>Save the changes to &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Nečitelný text: %1 znaků nelze přečíst.</source>
        <translation>Unreadable text: %1 characters cannot be read.</translation>
    </message>
    <message>
        <source>Soubor &apos;%1&apos; se nepodařilo přečíst celý: %2 řádků nebylo možno přečíst (%3 chyb). Uložením se tento obsah ztratí. Přesto uložit?</source>
        <translation>The file &apos;%1&apos; could not be read completely: %2 lines could not be read (%3 errors). Saving will lose this content. Save anyway?</translation>
    </message>
    <message>
        <source>Nalezena prebytecn&#xa0; hodnota.  «%1»</source>
        <translation>Surplus value found.  «%1»</translation>
    </message>
    <message>
        <source>«include» bez cesty k souboru.</source>
        <translation>«include» without a file path.</translation>
    </message>
    <message>
        <source>Soubor «%1» vkládá sám sebe (vkládání se zacyklilo).</source>
        <translation>The file «%1» includes itself (the includes form a cycle).</translation>
    </message>
    <message>
        <source>Vložené soubory jsou vnořeny hlouběji než %1 úrovní: «%2».</source>
        <translation>Included files are nested deeper than %1 levels: «%2».</translation>
    </message>
    <message>
        <source>Vložený soubor «%1» nebyl nalezen.</source>
        <translation>The included file «%1» was not found.</translation>
    </message>
    <message>
        <source>Vložený soubor «%1»: %2</source>
        <translation>Included file «%1»: %2</translation>
    </message>
    <message>
        <source>«%1» je parametr Open Rails.</source>
        <translation>«%1» is an Open Rails parameter.</translation>
    </message>
    <message>
        <source>%1 (doplňuje %2)</source>
        <translation>%1 (adds to %2)</translation>
    </message>
    <message>
        <source>«%1» nastavuje jen vložený soubor «%2»; vkládající soubor ho nemůže vymazat, a tak zůstává.</source>
        <translation>«%1» is set only by the included file «%2»; the including file cannot clear it, so it stays.</translation>
    </message>
    <message>
        <source>Světlo «%1» nemá žádný stav, simulátor ho neukáže.</source>
        <translation>Light «%1» has no state; the simulator will not show it.</translation>
    </message>
    <message>
        <source>Světla bez stavu simulátor neukáže: %1. Přesto uložit?</source>
        <translation>The simulator will not show lights without a state: %1. Save anyway?</translation>
    </message>
</context>
<context>
    <name>TEngViewOpenRails</name>
    <message>
        <source>Blok</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>TFrictionGrid</name>
    <message>
        <source>gerade</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>seitlich</source>
        <translation>lateral</translation>
    </message>
</context>
<context>
    <name>TFrmAdjustFriction</name>
    <message>
        <source>Nastavení třecí síly</source>
        <translation>Friction adjustment</translation>
    </message>
    <message>
        <source>Rychlost v mph</source>
        <translation>Speed in mph</translation>
    </message>
    <message>
        <source>Síla v N</source>
        <translation>Force in N</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rychlost v </source>
        <translation>Speed in </translation>
    </message>
    <message>
        <source>Síla v kN</source>
        <translation>Force in kN</translation>
    </message>
</context>
<context>
    <name>TFrmBrakeForceCalculator</name>
    <message>
        <source>Výpočet brzdné síly</source>
        <translation>Brake force calculator</translation>
    </message>
    <message>
        <source> Zadání </source>
        <translation> Input </translation>
    </message>
    <message>
        <source>Max. rychlost:</source>
        <translation>Max velocity:</translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source> Odhad brzdné dráhy </source>
        <translation> Stopping distance estimate </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Výsledky </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>Nutná brzdná síla:</source>
        <translation>Required brake force:</translation>
    </message>
    <message>
        <source>Brzdné zpomalení:</source>
        <translation>Braking deceleration:</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>Čas do zastavení:</source>
        <translation>Time to stop:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrmCalc1</name>
    <message>
        <source>&amp;Zrychlení (a):</source>
        <translation>&amp;Acceleration (a):</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>&amp;Hmotnost (m):</source>
        <translation>&amp;Mass (m):</translation>
    </message>
    <message>
        <source>F = m · a</source>
        <translation>F = m · a</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFrmEngView</name>
    <message>
        <source>Zobrazit poznámky Open Rails</source>
        <translation>Show Open Rails notes</translation>
    </message>
    <message>
        <source>Pro &quot;Typ brzd=dvojokruhové vzduchové&quot; by neměl být zvolen žádný jiný element kromě zvoleného rozvaděče.</source>
        <translation>With &quot;Brake system = air twin pipe&quot; no equipment but the chosen distributor should be selected.</translation>
    </message>
    <message>
        <source>%s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Richtung X</source>
        <translation>Direction X</translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Síla</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Regulátor dynamické brzdy není k dispozici.</source>
        <translation>There is no dynamic brake controller.</translation>
    </message>
    <message>
        <source>Regulátor dynamické brzdy má %1 stupňů.<byte value="xd"/>

Přijmout tuto hodnotu?</source>
        <translation>The dynamic brake controller has %1 notches.<byte value="xd"/>

Use this value?</translation>
    </message>
    <message>
        <source>Vynechána hodnota</source>
        <translation>Missing value</translation>
    </message>
    <message>
        <source>&amp;Vypnuto:</source>
        <translation>&amp;Off:</translation>
    </message>
    <message>
        <source>&amp;Zapnuto:</source>
        <translation>&amp;On:</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>&amp;min:</source>
        <translation>&amp;Min:</translation>
    </message>
    <message>
        <source>m&amp;ax:</source>
        <translation>m&amp;ax:</translation>
    </message>
    <message>
        <source>&amp;Krok:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <source>&amp;Dělení:</source>
        <translation>&amp;Divisions:</translation>
    </message>
    <message>
        <source>aretace</source>
        <translation>notched</translation>
    </message>
    <message>
        <source>plynulý</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>Kombinovaný ovl.</source>
        <translation>Combined control</translation>
    </message>
    <message>
        <source>C&amp;ontrol 1:</source>
        <translation>C&amp;ontrol 1:</translation>
    </message>
    <message>
        <source>Co&amp;ntrol 2:</source>
        <translation>Co&amp;ntrol 2:</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Funkce</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Hodnota %1 je větší než maximální %2.</source>
        <translation>The value %1 is larger than the maximum %2.</translation>
    </message>
    <message>
        <source>Vzdálenost</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Náklad</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Přepínač sv.:</source>
        <translation>Headlight switch:</translation>
    </message>
    <message>
        <source>Souprava:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Nouzový stav:</source>
        <translation>Penalty:</translation>
    </message>
    <message>
        <source>Ovládaní:</source>
        <translation>Control:</translation>
    </message>
    <message>
        <source>Provoz:</source>
        <translation>Service:</translation>
    </message>
    <message>
        <source>Denní doba:</source>
        <translation>Time of day:</translation>
    </message>
    <message>
        <source>Počasí:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Spřáhlo:</source>
        <translation>Coupling:</translation>
    </message>
    <message>
        <source>Doba</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Pozice</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Dosah</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Směr</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Sklon</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Přechod</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Úhel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>vyp</source>
        <translation>off</translation>
    </message>
    <message>
        <source>zap</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>JIž existuje jedno nebo více světel  s podobnými vlastnostmi:</source>
        <translation>There already are one or more lights with similar properties:</translation>
    </message>
    <message>
        <source>Chcete přesto světlo vytvořit?</source>
        <translation>Do you want to create the light anyway?</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Alle anzeigen</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Světla ovládaná hráčem</source>
        <translation>Player-controlled lights</translation>
    </message>
    <message>
        <source>AI-světla</source>
        <translation>AI lights</translation>
    </message>
    <message>
        <source>Vystřihnout</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Přidat AI Světlo</source>
        <translation>Add AI light</translation>
    </message>
    <message>
        <source> T&amp;yp </source>
        <translation> T&amp;ype </translation>
    </message>
    <message>
        <source>Normální</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sv. kužel</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source> Přechod (v sec) </source>
        <translation> Fade (in sec) </translation>
    </message>
    <message>
        <source>Rozsvícení:</source>
        <translation>Fade in:</translation>
    </message>
    <message>
        <source>Zhasnutí:</source>
        <translation>Fade out:</translation>
    </message>
    <message>
        <source>Cyklus:</source>
        <translation>Cycle:</translation>
    </message>
    <message>
        <source>Stav:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Přejmenování světla (Budou vloženy komentáře):</source>
        <translation>Rename the light (comments will be inserted):</translation>
    </message>
    <message>
        <source>Použij</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Monitorování návěstí</source>
        <translation>Signal monitoring (AWS)</translation>
    </message>
    <message>
        <source>Tlačítko bdělosti</source>
        <translation>Vigilance (alerter)</translation>
    </message>
    <message>
        <source>Odbržděno</source>
        <translation>Brakes released</translation>
    </message>
    <message>
        <source>Překročení povolené rychlosti</source>
        <translation>Overspeed</translation>
    </message>
    <message>
        <source>Typ vozidla/Data</source>
        <translation>Vehicle type/Data</translation>
    </message>
    <message>
        <source>Fyz. veličiny</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>Podvozek</source>
        <translation>Running gear</translation>
    </message>
    <message>
        <source>1. spřáhlo</source>
        <translation>Coupling 1</translation>
    </message>
    <message>
        <source>2. spřáhlo</source>
        <translation>Coupling 2</translation>
    </message>
    <message>
        <source>Nárazník</source>
        <translation>Buffers</translation>
    </message>
    <message>
        <source>Náklad/Náplně</source>
        <translation>Freight/Capacities</translation>
    </message>
    <message>
        <source>Interiér</source>
        <translation>Passenger view</translation>
    </message>
    <message>
        <source>Světla</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Brzdový systém</source>
        <translation>Brake system</translation>
    </message>
    <message>
        <source>Brzdící ústrojí</source>
        <translation>Brake equipment</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Podtlaková brzda</source>
        <translation>Vacuum brake</translation>
    </message>
    <message>
        <source>Tlaková brzda</source>
        <translation>Air brake</translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation>Train brake</translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation>Engine brake</translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation>Dynamic brake</translation>
    </message>
    <message>
        <source>Ovladač</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>Monitorování</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Topeniště/Kotel</source>
        <translation>Firebox/Boiler</translation>
    </message>
    <message>
        <source>Válec/Pojistný ventil</source>
        <translation>Cylinders/Safety valve</translation>
    </message>
    <message>
        <source>Parní injektor/Dmychadlo</source>
        <translation>Injectors/Blower</translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Proměnné</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Převodovka</source>
        <translation>Gearbox</translation>
    </message>
    <message>
        <source>Popis/Ovládání</source>
        <translation>Description/Controls</translation>
    </message>
    <message>
        <source>Offset (in m)</source>
        <translation>Offset (in m)</translation>
    </message>
    <message>
        <source>Směr (v deg)</source>
        <translation>Direction (in deg)</translation>
    </message>
    <message>
        <source>Otvor</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Zvuky</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Grafická data</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>CabView-data</source>
        <translation>Cab view files</translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>Zvuky pro vagón</source>
        <translation>Wagon sounds</translation>
    </message>
    <message>
        <source>Zvuky pro lokomotivu</source>
        <translation>Engine sounds</translation>
    </message>
    <message>
        <source>Animace nákladu</source>
        <translation>Freight animation</translation>
    </message>
    <message>
        <source>Zvuky pro interiért</source>
        <translation>Passenger view sounds</translation>
    </message>
    <message>
        <source>Kabina</source>
        <translation>Cab view</translation>
    </message>
    <message>
        <source>ACE-volba dat</source>
        <translation>Choose ACE texture</translation>
    </message>
    <message>
        <source>%1 (*.%2)|*.%2|celkem dat (*.*)|*.*</source>
        <translation>%1 (*.%2)|*.%2|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Data mohou být buď zkopírována nebo vytvořen odkaz.<byte value="xd"/>

Vyberte &quot;Ano&quot;, pro kopírování nebo &quot;Ne&quot;, pro vytvoření odkazu.</source>
        <translation>The files can either be copied or linked.<byte value="xd"/>

Choose &quot;Yes&quot; to copy them or &quot;No&quot; to link to them.</translation>
    </message>
    <message>
        <source>Nemohu vytvořit relativní cestu. Soubory byly zkopírovány.</source>
        <translation>Cannot make a relative path. The files have been copied.</translation>
    </message>
    <message>
        <source>Kopírování souboru(ů) se nezdařilo.</source>
        <translation>Copying the file(s) failed.</translation>
    </message>
    <message>
        <source>Soubor &quot;%1&quot; již existuje. Chcete jej přepsat?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Parametr nebyl pro stávající konfiguraci správně použit.</source>
        <translation>The parameter is not used by this vehicle as it is set up.</translation>
    </message>
    <message>
        <source> Nastavení zobrazení</source>
        <translation> View settings</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Parametry:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Vypočtený tlak v hlavním brzdném válci pro max. brzdnou sílu / Trojcestný ventil-Poměr.</source>
        <translation>Brake cylinder pressure for the max brake force, computed from the triple valve ratio.</translation>
    </message>
    <message>
        <source>Převzít vypočtenou hodnotu?</source>
        <translation>Use the computed value?</translation>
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
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Konfigurační soubory (*.eng *.wag);;Soubory vozů (*.wag);;Soubory lokomotiv (*.eng);;Všechny soubory (*)</source>
        <translation>Vehicle files (*.eng *.wag);;Wagon files (*.wag);;Engine files (*.eng);;All files (*)</translation>
    </message>
    <message>
        <source>Soubor vozu (*.wag);;Soubor lokomotivy (*.eng);;Všechny soubory (*)</source>
        <translation>Wagon file (*.wag);;Engine file (*.eng);;All files (*)</translation>
    </message>
    <message>
        <source>Konfiguration öffnen</source>
        <translation>Open vehicle file</translation>
    </message>
    <message>
        <source>Datei speichern unter</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>Nový ...</source>
        <translation>New ...</translation>
    </message>
    <message>
        <source>Vytvořit novou konfiguraci</source>
        <translation>Create a new vehicle file</translation>
    </message>
    <message>
        <source>Otevrít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Otevřít stávající konfiguraci</source>
        <translation>Open an existing vehicle file</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Uložit konfiguraci</source>
        <translation>Save the vehicle file</translation>
    </message>
    <message>
        <source>Uložit jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Uložení konfigurace pod jiným názvem</source>
        <translation>Save the vehicle file under another name</translation>
    </message>
    <message>
        <source>Zavrít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zavrít konfiguraci</source>
        <translation>Close the vehicle file</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Corvane ukončit</source>
        <translation>Quit Corvane</translation>
    </message>
    <message>
        <source>Nastavení ...</source>
        <translation>Settings ...</translation>
    </message>
    <message>
        <source>Grundeinstellungen von Corvane verändern</source>
        <translation>Change the settings of Corvane</translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Zarovnat</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Fenster überlappend anordnen</source>
        <translation>Cascade the windows</translation>
    </message>
    <message>
        <source>Zobrazit hlášení</source>
        <translation>Show messages</translation>
    </message>
    <message>
        <source>Zobrazit jako text</source>
        <translation>Show as text</translation>
    </message>
    <message>
        <source>Corvane CZ</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Otevrít použitý</source>
        <translation>Open recent</translation>
    </message>
    <message>
        <source>&amp;Vzhled</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Okno</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Vymazat seznam</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>&lt;prázdný&gt;</source>
        <translation>&lt;empty&gt;</translation>
    </message>
    <message>
        <source>Vyberte adresář:</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>Otevřít lze jen soubory vozidel (*.eng, *.wag). Neotevřeno:
%1</source>
        <translation>Only vehicle files (*.eng, *.wag) can be opened. Not opened:
%1</translation>
    </message>
</context>
<context>
    <name>TFrmPreview</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TFrmViewRange</name>
    <message>
        <source> Dosah</source>
        <translation> Range</translation>
    </message>
    <message>
        <source> Zobrazovač</source>
        <translation> Viewer</translation>
    </message>
</context>
<context>
    <name>TMRUList</name>
    <message>
        <source>&amp;Liste löschen</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>&lt;leer&gt;</source>
        <translation>&lt;empty&gt;</translation>
    </message>
</context>
<context>
    <name>TMSTSParser</name>
    <message>
        <source>Ungültiges Dateiformat.</source>
        <translation>Invalid file format.</translation>
    </message>
</context>
<context>
    <name>TMeasure</name>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;none&gt;</translation>
    </message>
</context>
<context>
    <name>TMeasuredEdit</name>
    <message>
        <source>%1 ist bereits mit %2 verknüpft</source>
        <translation>%1 is already linked to %2</translation>
    </message>
</context>
<context>
    <name>TPageRow</name>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Obecná nastavení</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Tlak brzd. válce pro max. brzdnou sílu:</source>
        <translation>Brake cylinder pressure for max brake force:</translation>
    </message>
    <message>
        <source>Netěsnost brzdového zařízení:</source>
        <translation>Brake system leakage:</translation>
    </message>
    <message>
        <source>M&amp;ax. rychlost &apos;Zabržděno&apos;:</source>
        <translation>M&amp;ax rate &apos;Apply&apos;:</translation>
    </message>
    <message>
        <source>Ma&amp;x. rychlost &apos;Odbržděno&apos;:</source>
        <translation>Ma&amp;x rate &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>&amp;Max. brzdná síla:</source>
        <translation>&amp;Max brake force:</translation>
    </message>
    <message>
        <source>&amp;Nárůst tlaku v zásobníku při +1 psi ve vedeníg:</source>
        <translation>&amp;Reservoir pressure rise per +1 psi in the brake pipe:</translation>
    </message>
    <message>
        <source>Střední tlak brzd. válce před odpojením stroje:</source>
        <translation>Brake cylinder pressure before power cut:</translation>
    </message>
    <message>
        <source>Rychlobrzda</source>
        <translation>Emergency brake</translation>
    </message>
    <message>
        <source>Rychlobrzda &apos;Zabržděno&apos;:</source>
        <translation>Emergency &apos;Apply&apos;:</translation>
    </message>
    <message>
        <source>Rychlobrzda &apos;Odbržděno&apos;:</source>
        <translation>Emergency &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>Max. hodnota &apos;Zabržděno&apos;:</source>
        <translation>Max value &apos;Apply&apos;:</translation>
    </message>
    <message>
        <source>Max. hodnota &apos;Odbržděno&apos;:</source>
        <translation>Max value &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>Odpojení stroje brzděním </source>
        <translation>Power cut by braking </translation>
    </message>
    <message>
        <source>Ruční brzda</source>
        <translation>Handbrake</translation>
    </message>
    <message>
        <source>&amp;Počet kroků ovladače ruč. brzdy:</source>
        <translation>&amp;Handbrake controller steps:</translation>
    </message>
    <message>
        <source>Řadič zpět. chodu</source>
        <translation>Retainer</translation>
    </message>
    <message>
        <source>Rychlost pro pomalé uvolnění:</source>
        <translation>Slow release rate:</translation>
    </message>
    <message>
        <source>Trojcestný ventil</source>
        <translation>Triple valve</translation>
    </message>
    <message>
        <source>Obj. poměr - brzd. válec/pomocná brzda:</source>
        <translation>Volume ratio brake cylinder/auxiliary reservoir:</translation>
    </message>
    <message>
        <source>Pomocná brzda</source>
        <translation>Auxiliary reservoir</translation>
    </message>
    <message>
        <source>&amp;Max. plnění:</source>
        <translation>&amp;Max cutoff:</translation>
    </message>
    <message>
        <source>Netěsnost:</source>
        <translation>Leakage:</translation>
    </message>
    <message>
        <source>Nouzová brzda</source>
        <translation>Emergency brake</translation>
    </message>
    <message>
        <source>&amp;Max. tlak:</source>
        <translation>&amp;Max pressure:</translation>
    </message>
    <message>
        <source>&amp;Kapacita:</source>
        <translation>&amp;Capacity:</translation>
    </message>
    <message>
        <source>&amp;Plnění:</source>
        <translation>&amp;Cutoff:</translation>
    </message>
    <message>
        <source>&amp;Obj. poměr Nouzová/Pomocná brzda:</source>
        <translation>&amp;Volume ratio emergency/auxiliary reservoir:</translation>
    </message>
    <message>
        <source>Rychlost vypouštění:</source>
        <translation>Discharge rate:</translation>
    </message>
    <message>
        <source>Rozdělovač</source>
        <translation>Distributor</translation>
    </message>
    <message>
        <source>Minimální nutný tlak:</source>
        <translation>Minimum required pressure:</translation>
    </message>
    <message>
        <source>&amp;Max. tlak v pom. brzdě:</source>
        <translation>&amp;Max auxiliary reservoir pressure:</translation>
    </message>
    <message>
        <source>&amp;Tlak v nouzové brzdě:</source>
        <translation>&amp;Emergency reservoir pressure:</translation>
    </message>
    <message>
        <source>&amp;Rychlost &apos;Zabržděno&apos;:</source>
        <translation>&amp;Rate &apos;Apply&apos;:</translation>
    </message>
    <message>
        <source>Rychlost &apos;Uvolněno&apos;:</source>
        <translation>Rate &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>Poměr regulace:</source>
        <translation>Regulation ratio:</translation>
    </message>
    <message>
        <source>Normální tlak při úplném uvolnění:</source>
        <translation>Normal pressure when fully released:</translation>
    </message>
    <message>
        <source> Brzdný systém </source>
        <translation> Brake system </translation>
    </message>
    <message>
        <source>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP Brzdy|ECP Brzdy|Tlakovzdušné potrubí|Podtlakové potrubí</source>
        <translation>Vacuum single pipe|Vacuum twin pipe|Air single pipe|Air twin pipe|EP brakes|ECP brakes|Air piped|Vacuum piped</translation>
    </message>
    <message>
        <source>Brzdy</source>
        <translation>Brakes</translation>
    </message>
    <message>
        <source>Ventil (3 stavový)</source>
        <translation>Retainer (3 position)</translation>
    </message>
    <message>
        <source>Ventil (4 stavový)</source>
        <translation>Retainer (4 position)</translation>
    </message>
    <message>
        <source>Třícestný ventil</source>
        <translation>Triple valve</translation>
    </message>
    <message>
        <source>Stupňovitý třícestný ventil</source>
        <translation>Graduated release triple valve</translation>
    </message>
    <message>
        <source>Brzdový rozdělovač</source>
        <translation>Brake distributor</translation>
    </message>
    <message>
        <source>2-okruhové tlakovzdušné brzdy</source>
        <translation>Air twin pipe brakes</translation>
    </message>
    <message>
        <source>Ovladač loko brzdy</source>
        <translation>Engine brake controllers</translation>
    </message>
    <message>
        <source>Kombinovaný Jízda/Brzda ovladač</source>
        <translation>Combined throttle/brake controller</translation>
    </message>
    <message>
        <source>Vlaková brzda</source>
        <translation>Train brake</translation>
    </message>
    <message>
        <source>Nezávislá loko brzda</source>
        <translation>Independent engine brake</translation>
    </message>
    <message>
        <source>Nezávislá loko brzda (Pára)</source>
        <translation>Independent engine brake (steam)</translation>
    </message>
    <message>
        <source>Dynamická brzda</source>
        <translation>Dynamic brake</translation>
    </message>
    <message>
        <source>Automat. dyn. brzda kombinovaná s vlakovou brzdou</source>
        <translation>Dynamic brake blended with the train brake</translation>
    </message>
    <message>
        <source>Pero</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Tuhost:</source>
        <translation>Stiffness:</translation>
    </message>
    <message>
        <source>Malé zatížení</source>
        <translation>Light load</translation>
    </message>
    <message>
        <source>Maximální zatížení</source>
        <translation>Maximum load</translation>
    </message>
    <message>
        <source>Tlumení:</source>
        <translation>Damping:</translation>
    </message>
    <message>
        <source>Délka v klidu:</source>
        <translation>Length at rest:</translation>
    </message>
    <message>
        <source>Střed:</source>
        <translation>Centre:</translation>
    </message>
    <message>
        <source>Rádius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Úhel:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source> &amp;Typ </source>
        <translation> &amp;Type </translation>
    </message>
    <message>
        <source>Tyč|Automatické|Řetěz</source>
        <translation>Bar|Automatic|Chain</translation>
    </message>
    <message>
        <source>Max. zatížení:</source>
        <translation>Max load:</translation>
    </message>
    <message>
        <source>Speciální typ:</source>
        <translation>Special type:</translation>
    </message>
    <message>
        <source>Max. rychlost nárazu:</source>
        <translation>Max impact speed:</translation>
    </message>
    <message>
        <source>Pevné spřáhlo:</source>
        <translation>Rigid coupling:</translation>
    </message>
    <message>
        <source>Vůz má rozdílné přední a zadní spřáhlo</source>
        <translation>The car has different front and rear couplings</translation>
    </message>
    <message>
        <source>&amp;Tuhost:</source>
        <translation>&amp;Stiffness:</translation>
    </message>
    <message>
        <source>&amp;Tlumení:</source>
        <translation>&amp;Damping:</translation>
    </message>
    <message>
        <source>&amp;max. zatížení:</source>
        <translation>&amp;Max load:</translation>
    </message>
    <message>
        <source>&amp;Délka v klidu:</source>
        <translation>&amp;Length at rest:</translation>
    </message>
    <message>
        <source>Vzít data ze spřáhla 1</source>
        <translation>Take the data from coupling 1</translation>
    </message>
    <message>
        <source>Válce</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>Počet válců:</source>
        <translation>Number of cylinders:</translation>
    </message>
    <message>
        <source>Zdvih:</source>
        <translation>Stroke:</translation>
    </message>
    <message>
        <source>Průměr:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Objem:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Efektivita:</source>
        <translation>Efficiency:</translation>
    </message>
    <message>
        <source>Efektivita při otevřených válcích:</source>
        <translation>Efficiency with cylinder cocks open:</translation>
    </message>
    <message>
        <source>Autom. přepočet:</source>
        <translation>Auto recalculate:</translation>
    </message>
    <message>
        <source> Ovládání uzávěrů válců </source>
        <translation> Cylinder cocks control </translation>
    </message>
    <message>
        <source>automatické|ruční</source>
        <translation>automatic|manual</translation>
    </message>
    <message>
        <source>Pojistný ventil</source>
        <translation>Safety valve</translation>
    </message>
    <message>
        <source>Množství páry:</source>
        <translation>Steam amount:</translation>
    </message>
    <message>
        <source>Tolerance tlaku:</source>
        <translation>Pressure tolerance:</translation>
    </message>
    <message>
        <source>Výfuk (Všechny údaje v m)</source>
        <translation>Exhaust (all values in m)</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Výchozí množství:</source>
        <translation>Initial amount:</translation>
    </message>
    <message>
        <source>Max. množství:</source>
        <translation>Max amount:</translation>
    </message>
    <message>
        <source>Počáteční množství kouře:</source>
        <translation>Initial smoke amount:</translation>
    </message>
    <message>
        <source>Max. množství kouře:</source>
        <translation>Max smoke amount:</translation>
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
        <translation> Transmission </translation>
    </message>
    <message>
        <source>elektrický|hydraulický|mechanický</source>
        <translation>electric|hydraulic|mechanical</translation>
    </message>
    <message>
        <source>Max. tlak oleje:</source>
        <translation>Max oil pressure:</translation>
    </message>
    <message>
        <source>Max. teplota:</source>
        <translation>Max temperature:</translation>
    </message>
    <message>
        <source>Rychlost pro nejlepší účinnost:</source>
        <translation>Speed of best efficiency:</translation>
    </message>
    <message>
        <source>Pohonná látka</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Objem nádrží:</source>
        <translation>Tank volume:</translation>
    </message>
    <message>
        <source>Maximální náplň:</source>
        <translation>Maximum load:</translation>
    </message>
    <message>
        <source>Spotřeba v klidu:</source>
        <translation>Idle usage:</translation>
    </message>
    <message>
        <source>Spotřeba na max. výkon:</source>
        <translation>Usage at max power:</translation>
    </message>
    <message>
        <source>Otáčky motoru (v U/min)</source>
        <translation>Engine speed (in rpm)</translation>
    </message>
    <message>
        <source>Naprázdno:</source>
        <translation>Idle:</translation>
    </message>
    <message>
        <source>Plné zatížení:</source>
        <translation>Full load:</translation>
    </message>
    <message>
        <source>Ztlumený:</source>
        <translation>Dimmed:</translation>
    </message>
    <message>
        <source>Max. změna za sec.:</source>
        <translation>Max change per second:</translation>
    </message>
    <message>
        <source>Stupně</source>
        <translation>Gears</translation>
    </message>
    <message>
        <source>Počet:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source> Motorová brzda </source>
        <translation> Engine braking </translation>
    </message>
    <message>
        <source>žádná|na stupeň #|všechny stupně</source>
        <translation>none|at notch #|all notches</translation>
    </message>
    <message>
        <source>Poruchovost při překr. rychlosti:</source>
        <translation>Failure rate at overspeed:</translation>
    </message>
    <message>
        <source>Reakce:</source>
        <translation>Response:</translation>
    </message>
    <message>
        <source>Síla naprázdno:</source>
        <translation>Idle force:</translation>
    </message>
    <message>
        <source> Řazení </source>
        <translation> Gear change </translation>
    </message>
    <message>
        <source>ruční|automatické</source>
        <translation>manual|automatic</translation>
    </message>
    <message>
        <source>Automatické řazení</source>
        <translation>Automatic gear change</translation>
    </message>
    <message>
        <source>Poměr řazení nahoru:</source>
        <translation>Upshift ratio:</translation>
    </message>
    <message>
        <source>Poměr řazení dolů:</source>
        <translation>Downshift ratio:</translation>
    </message>
    <message>
        <source>Kola</source>
        <translation>Wheels</translation>
    </message>
    <message>
        <source>Počet (Wagon):</source>
        <translation>Count (Wagon):</translation>
    </message>
    <message>
        <source>Poháněná:</source>
        <translation>Powered:</translation>
    </message>
    <message>
        <source>Nepoháněná:</source>
        <translation>Unpowered:</translation>
    </message>
    <message>
        <source>Počet (Engine):</source>
        <translation>Count (Engine):</translation>
    </message>
    <message>
        <source>Součinitel tření</source>
        <translation>Friction coefficient</translation>
    </message>
    <message>
        <source>Prokluz:</source>
        <translation>Slip:</translation>
    </message>
    <message>
        <source>Normální:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>S pískem:</source>
        <translation>With sand:</translation>
    </message>
    <message>
        <source>Rezervováno:</source>
        <translation>Reserved:</translation>
    </message>
    <message>
        <source>Třecí síla</source>
        <translation>Friction</translation>
    </message>
    <message>
        <source>Vykolejení</source>
        <translation>Derailment</translation>
    </message>
    <message>
        <source>Max. výškový rozdíl:</source>
        <translation>Max height difference:</translation>
    </message>
    <message>
        <source>Max. síla vykolejení:</source>
        <translation>Max derail force:</translation>
    </message>
    <message>
        <source>Max. síla nárazu dvou vozů:</source>
        <translation>Max impact force between two cars:</translation>
    </message>
    <message>
        <source>&amp;Max. náklon:</source>
        <translation>&amp;Max tilt:</translation>
    </message>
    <message>
        <source>Anti-Blok-System</source>
        <translation>Anti-lock system</translation>
    </message>
    <message>
        <source>Kompresor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Výkon:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Plnící poměr:</source>
        <translation>Fill rate:</translation>
    </message>
    <message>
        <source>Nejnižší tlak:</source>
        <translation>Lowest pressure:</translation>
    </message>
    <message>
        <source>Spotřeba páry:</source>
        <translation>Steam usage:</translation>
    </message>
    <message>
        <source>Zásobník</source>
        <translation>Reservoir</translation>
    </message>
    <message>
        <source>Nejmenší tlak:</source>
        <translation>Minimum pressure:</translation>
    </message>
    <message>
        <source>Max. objem:</source>
        <translation>Max volume:</translation>
    </message>
    <message>
        <source>Max. tlak:</source>
        <translation>Max pressure:</translation>
    </message>
    <message>
        <source>Spotřeba vzduchu:</source>
        <translation>Air usage:</translation>
    </message>
    <message>
        <source>Minimální zkoušený tlak:</source>
        <translation>Minimum test pressure:</translation>
    </message>
    <message>
        <source>Max. tlak brzd. potrubí:</source>
        <translation>Max brake pipe pressure:</translation>
    </message>
    <message>
        <source> Typ kompresoru </source>
        <translation> Compressor type </translation>
    </message>
    <message>
        <source>elektrický|mechanický</source>
        <translation>electric|mechanical</translation>
    </message>
    <message>
        <source>Zpoždění dyn. brzdy:</source>
        <translation>Dynamic brake delay:</translation>
    </message>
    <message>
        <source>Max. brzdná síla:</source>
        <translation>Max brake force:</translation>
    </message>
    <message>
        <source>Max. proud:</source>
        <translation>Max current:</translation>
    </message>
    <message>
        <source>Max. tlak v brzdovém válci loko:</source>
        <translation>Max engine brake cylinder pressure:</translation>
    </message>
    <message>
        <source>Polohy ovládací páky:</source>
        <translation>Lever positions:</translation>
    </message>
    <message>
        <source>Automatické vypínání:</source>
        <translation>Automatic shut-off:</translation>
    </message>
    <message>
        <source>Rychlosti</source>
        <translation>Speeds</translation>
    </message>
    <message>
        <source>Min. použitelná rychlost:</source>
        <translation>Min usable speed:</translation>
    </message>
    <message>
        <source>Nejlepší účinek při:</source>
        <translation>Best efficiency at:</translation>
    </message>
    <message>
        <source>Počátek působení při:</source>
        <translation>Takes effect at:</translation>
    </message>
    <message>
        <source>Slábnutí účinku začíná při:</source>
        <translation>Fade starts at:</translation>
    </message>
    <message>
        <source>Účinek končí při:</source>
        <translation>Effect ends at:</translation>
    </message>
    <message>
        <source>Účinek na konci:</source>
        <translation>Effect at the end:</translation>
    </message>
    <message>
        <source>Exponent nad nejlepším účinkem:</source>
        <translation>Exponent above best efficiency:</translation>
    </message>
    <message>
        <source>Exponent pod nejlepším účinkem:</source>
        <translation>Exponent below best efficiency:</translation>
    </message>
    <message>
        <source>Lokomotivní brzda</source>
        <translation>Engine brake</translation>
    </message>
    <message>
        <source>max. poměr &apos;Brždění&apos;:</source>
        <translation>max rate &apos;Apply&apos;:</translation>
    </message>
    <message>
        <source>max. poměr &apos;Odbrždění&apos;:</source>
        <translation>max rate &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>min. tlak systému:</source>
        <translation>min system pressure:</translation>
    </message>
    <message>
        <source>max. tlak systému:</source>
        <translation>max system pressure:</translation>
    </message>
    <message>
        <source>min. snížení tlaku:</source>
        <translation>min pressure reduction:</translation>
    </message>
    <message>
        <source>Snížení tlaku při &apos;Plném brždění&apos;:</source>
        <translation>Pressure reduction on &apos;Full service&apos;:</translation>
    </message>
    <message>
        <source>max. poměr při &apos;Odbrždění&apos;:</source>
        <translation>max rate on &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>Čas do nové účinnosti brzd po odbrždění:</source>
        <translation>Recharge time after release:</translation>
    </message>
    <message>
        <source>&apos;Ovladač brzd&apos;-Exponent:</source>
        <translation>Brake controller exponent:</translation>
    </message>
    <message>
        <source>Automat. proporcionalní Loko brzda:</source>
        <translation>Automatic proportional engine brake:</translation>
    </message>
    <message>
        <source>max. poměr &apos;Rychlé odbrždění&apos;:</source>
        <translation>max rate &apos;Quick release&apos;:</translation>
    </message>
    <message>
        <source>max. pokles tlaku při normálním brždění:</source>
        <translation>max pressure drop on service braking:</translation>
    </message>
    <message>
        <source>Účinek přepnutí Vlaková - Loko brzda:</source>
        <translation>Effect of switching train/engine brake:</translation>
    </message>
    <message>
        <source> Brzdový systém </source>
        <translation> Brake system </translation>
    </message>
    <message>
        <source>1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|EP brzdy|ECP brzdy</source>
        <translation>Vacuum single pipe|Vacuum twin pipe|Air single pipe|Air twin pipe|EP brakes|ECP brakes</translation>
    </message>
    <message>
        <source>Max. poměr &apos;Brždění&apos;:</source>
        <translation>Max rate &apos;Apply&apos;:</translation>
    </message>
    <message>
        <source>Max. poměr &apos;Odbrždění&apos;:</source>
        <translation>Max rate &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>Min. tlak systému:</source>
        <translation>Min system pressure:</translation>
    </message>
    <message>
        <source>Max. tlak systému:</source>
        <translation>Max system pressure:</translation>
    </message>
    <message>
        <source>Min. pokles tlaku:</source>
        <translation>Min pressure drop:</translation>
    </message>
    <message>
        <source>Pokles tlaku při &apos;Plné brzdy&apos;:</source>
        <translation>Pressure drop on &apos;Full service&apos;:</translation>
    </message>
    <message>
        <source>Max. poměr při &apos;Odbrždění&apos;:</source>
        <translation>Max rate on &apos;Release&apos;:</translation>
    </message>
    <message>
        <source>Čas do nové účinnosti po nouzové brzdě:</source>
        <translation>Recharge time after an emergency application:</translation>
    </message>
    <message>
        <source>Max. pokles tlaku při normálním brždění:</source>
        <translation>Max pressure drop on service braking:</translation>
    </message>
    <message>
        <source>&apos;DirectControl&apos;-Exponent:</source>
        <translation>&apos;DirectControl&apos; exponent:</translation>
    </message>
    <message>
        <source>Max. poměr &apos;Rychlé odbrždění&apos;:</source>
        <translation>Max rate &apos;Quick release&apos;:</translation>
    </message>
    <message>
        <source>Podtlakové brzdy</source>
        <translation>Vacuum brakes</translation>
    </message>
    <message>
        <source>Výkon malého sacího čerpadla při max. tlaku kotle:</source>
        <translation>Small ejector rate at max boiler pressure:</translation>
    </message>
    <message>
        <source>Spotřeba páry malého sacího čerpadla:</source>
        <translation>Small ejector steam usage:</translation>
    </message>
    <message>
        <source>Spotřeba páry velkého sacího čerpadla:</source>
        <translation>Large ejector steam usage:</translation>
    </message>
    <message>
        <source>Min tlak v kotli pro max. podtlak:</source>
        <translation>Min boiler pressure for max vacuum:</translation>
    </message>
    <message>
        <source>Podtlaková čerpadla k dispozici:</source>
        <translation>Vacuum pumps fitted:</translation>
    </message>
    <message>
        <source>Max. výkon:</source>
        <translation>Max power:</translation>
    </message>
    <message>
        <source>Max. síla:</source>
        <translation>Max force:</translation>
    </message>
    <message>
        <source>Max. trvalá síla:</source>
        <translation>Max continuous force:</translation>
    </message>
    <message>
        <source>Čas do dosažení max. síly:</source>
        <translation>Time to max force:</translation>
    </message>
    <message>
        <source>Nejvyšší rychlost:</source>
        <translation>Top speed:</translation>
    </message>
    <message>
        <source>Písek</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Max. rychlost:</source>
        <translation>Max velocity:</translation>
    </message>
    <message>
        <source>Max. doba:</source>
        <translation>Max time:</translation>
    </message>
    <message>
        <source>Obsluha</source>
        <translation>Crew</translation>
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
        <translation>Horn sounds the bell</translation>
    </message>
    <message>
        <source>Tlačítko bdělosti</source>
        <translation>Vigilance (alerter)</translation>
    </message>
    <message>
        <source>Čítač 1:</source>
        <translation>Counter 1:</translation>
    </message>
    <message>
        <source>Čítač 2:</source>
        <translation>Counter 2:</translation>
    </message>
    <message>
        <source>Ovl. rychlosti|Dynamická br.|Vlaková br.|Nezávislá br.</source>
        <translation>Throttle|Dynamic brake|Train brake|Independent brake</translation>
    </message>
    <message>
        <source>Vypnutí</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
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
        <translation>Step:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Řadící stupně:</source>
        <translation>Notches:</translation>
    </message>
    <message>
        <source>Zachov. hodnoty</source>
        <translation>Keep values</translation>
    </message>
    <message>
        <source>Vypočítat Krok/Rozsah </source>
        <translation>Compute step/range </translation>
    </message>
    <message>
        <source>Ovládání</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Plnící hrdlo</source>
        <translation>Intake points</translation>
    </message>
    <message>
        <source>Animovaný náklad</source>
        <translation>Animated freight</translation>
    </message>
    <message>
        <source>Poč. hodnota:</source>
        <translation>Start value:</translation>
    </message>
    <message>
        <source>Kon. hodnota:</source>
        <translation>End value:</translation>
    </message>
    <message>
        <source>Kapacita-pasažérů:</source>
        <translation>Passenger capacity:</translation>
    </message>
    <message>
        <source>Topeniště</source>
        <translation>Firebox</translation>
    </message>
    <message>
        <source>Energ. využitelnost uhlí:</source>
        <translation>Coal energy efficiency:</translation>
    </message>
    <message>
        <source>Počet kroků zvlhčovače:</source>
        <translation>Damper steps:</translation>
    </message>
    <message>
        <source>Max. hmotnost plamenů:</source>
        <translation>Max fire mass:</translation>
    </message>
    <message>
        <source>Ideální hmotnost plamenů:</source>
        <translation>Ideal fire mass:</translation>
    </message>
    <message>
        <source>Uhlí na lopatu:</source>
        <translation>Coal per shovel:</translation>
    </message>
    <message>
        <source>Přehřívač:</source>
        <translation>Superheater:</translation>
    </message>
    <message>
        <source>Účinnost plamenů:</source>
        <translation>Fire efficiency:</translation>
    </message>
    <message>
        <source>Běžná spotřeba uhlí:</source>
        <translation>Normal coal usage:</translation>
    </message>
    <message>
        <source>Kotel</source>
        <translation>Boiler</translation>
    </message>
    <message>
        <source>Délka:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Reakčnost:</source>
        <translation>Responsiveness:</translation>
    </message>
    <message>
        <source>Max. vývin páry:</source>
        <translation>Max steam generation:</translation>
    </message>
    <message>
        <source>Max. objem vody:</source>
        <translation>Max water volume:</translation>
    </message>
    <message>
        <source>Výška vodoměru:</source>
        <translation>Water gauge height:</translation>
    </message>
    <message>
        <source>Topič</source>
        <translation>Fireman</translation>
    </message>
    <message>
        <source>Max. rychlost topení:</source>
        <translation>Max firing rate:</translation>
    </message>
    <message>
        <source>Max. trvalá rychl. topení:</source>
        <translation>Max sustained firing rate:</translation>
    </message>
    <message>
        <source>Přírůstek kondice:</source>
        <translation>Condition gain:</translation>
    </message>
    <message>
        <source>Ztráta kondice:</source>
        <translation>Condition loss:</translation>
    </message>
    <message>
        <source>Nárůst energie:</source>
        <translation>Energy gain:</translation>
    </message>
    <message>
        <source>Ztráta energie:</source>
        <translation>Energy loss:</translation>
    </message>
    <message>
        <source>Výhřevnost uhlí/1lb:</source>
        <translation>Coal calorific value per lb:</translation>
    </message>
    <message>
        <source>Mechanický topič:</source>
        <translation>Mechanical stoker:</translation>
    </message>
    <message>
        <source>Dmychadlo</source>
        <translation>Blower</translation>
    </message>
    <message>
        <source>Účinnost:</source>
        <translation>Efficiency:</translation>
    </message>
    <message>
        <source>Max. efekt dmychadla:</source>
        <translation>Max blower effect:</translation>
    </message>
    <message>
        <source>Max.spotřeba páry:</source>
        <translation>Max steam usage:</translation>
    </message>
    <message>
        <source>Ventil #1</source>
        <translation>Valve #1</translation>
    </message>
    <message>
        <source>Velikost:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Min. tlak:</source>
        <translation>Min pressure:</translation>
    </message>
    <message>
        <source>Min. hladina vody:</source>
        <translation>Min water level:</translation>
    </message>
    <message>
        <source>Max. hladina vody:</source>
        <translation>Max water level:</translation>
    </message>
    <message>
        <source>Násobitel plnění:</source>
        <translation>Cutoff multiplier:</translation>
    </message>
    <message>
        <source>Plnění při minimálním nastavení:</source>
        <translation>Cutoff at the minimum setting:</translation>
    </message>
    <message>
        <source> Typ </source>
        <translation> Type </translation>
    </message>
    <message>
        <source>Čerstvá pára|Odpadní pára</source>
        <translation>Live steam|Exhaust steam</translation>
    </message>
    <message>
        <source>Ventil #2</source>
        <translation>Valve #2</translation>
    </message>
    <message>
        <source>Interiér:</source>
        <translation>Passenger view:</translation>
    </message>
    <message>
        <source>Zvuk:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>Pozice hlavy</source>
        <translation>Head position</translation>
    </message>
    <message>
        <source>vpravo (-)/vlevo (+):</source>
        <translation>right (-)/left (+):</translation>
    </message>
    <message>
        <source>dolů (-)/nahoru (+):</source>
        <translation>down (-)/up (+):</translation>
    </message>
    <message>
        <source>dozadu (-)/dopředu (+):</source>
        <translation>back (-)/forward (+):</translation>
    </message>
    <message>
        <source>Omezní pohybu</source>
        <translation>Movement limits</translation>
    </message>
    <message>
        <source>dolů/nahoru:</source>
        <translation>down/up:</translation>
    </message>
    <message>
        <source>vzad/vpřed.:</source>
        <translation>back/forward:</translation>
    </message>
    <message>
        <source>Náklon hlavy:</source>
        <translation>Head tilt:</translation>
    </message>
    <message>
        <source>Výchozí nastavení</source>
        <translation>Default settings</translation>
    </message>
    <message>
        <source>vzad (-)/vpřed (+):</source>
        <translation>back (-)/forward (+):</translation>
    </message>
    <message>
        <source>náklon hlavy vpr./vl.:</source>
        <translation>head tilt right/left:</translation>
    </message>
    <message>
        <source>ignoruj |vypnuto|tlumená|dálková|tlum+dálk</source>
        <translation>ignore |off|dim|bright|dim+bright</translation>
    </message>
    <message>
        <source>ignoruj |v soupravě|první|poslední|prvni pro rev.|posledni pro rev.</source>
        <translation>ignore |middle|first|last|first when reversed|last when reversed</translation>
    </message>
    <message>
        <source>ignoruj |vypnuto|zapnuto</source>
        <translation>ignore |off|on</translation>
    </message>
    <message>
        <source>ignoruj |počítač|hráč</source>
        <translation>ignore |AI|player</translation>
    </message>
    <message>
        <source>ignoruj |den|noc</source>
        <translation>ignore |day|night</translation>
    </message>
    <message>
        <source>ignoruj |jasno|déšť|sníh</source>
        <translation>ignore |clear|rain|snow</translation>
    </message>
    <message>
        <source>ignoruj |vpředu|vzadu|obě</source>
        <translation>ignore |front|rear|both</translation>
    </message>
    <message>
        <source> Svítí když..: </source>
        <translation> Lit when..: </translation>
    </message>
    <message>
        <source>Čas (v sec)</source>
        <translation>Time (in sec)</translation>
    </message>
    <message>
        <source>Toleranční meze</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Iniciováno ...</source>
        <translation>Triggered by ...</translation>
    </message>
    <message>
        <source>Vynulovat při...</source>
        <translation>Reset on...</translation>
    </message>
    <message>
        <source>Spouštění:</source>
        <translation>Applies:</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Trvání alarmu:</source>
        <translation>Alarm duration:</translation>
    </message>
    <message>
        <source>Prodleva po nulování:</source>
        <translation>Delay after reset:</translation>
    </message>
    <message>
        <source>Doba alarmu při překročení rychlosti:</source>
        <translation>Overspeed alarm time:</translation>
    </message>
    <message>
        <source>Doběh:</source>
        <translation>Run-out:</translation>
    </message>
    <message>
        <source>Náběh:</source>
        <translation>Ramp-up:</translation>
    </message>
    <message>
        <source>Překročení maximální přípustné rychlosti</source>
        <translation>Exceeding the maximum permitted speed</translation>
    </message>
    <message>
        <source>Rychlost vyšší než..</source>
        <translation>Speed above ..</translation>
    </message>
    <message>
        <source>Proud vyšší než</source>
        <translation>Current above</translation>
    </message>
    <message>
        <source>Nižší tlaK v hlavním brzdovém válci než</source>
        <translation>Brake cylinder pressure lower than</translation>
    </message>
    <message>
        <source>Otáčky motoru vyšší než</source>
        <translation>Engine speed above</translation>
    </message>
    <message>
        <source>Stání</source>
        <translation>Standstill</translation>
    </message>
    <message>
        <source>Ovladač rychlosti &apos;0&apos;</source>
        <translation>Throttle &apos;0&apos;</translation>
    </message>
    <message>
        <source>Řadič směru &apos;neutral&apos;</source>
        <translation>Reverser &apos;neutral&apos;</translation>
    </message>
    <message>
        <source>Volnoběh</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Odbržděno</source>
        <translation>Brakes released</translation>
    </message>
    <message>
        <source>Plné brzdy</source>
        <translation>Full service</translation>
    </message>
    <message>
        <source>Dynamická brzda &apos;vypnuto&apos;</source>
        <translation>Dynamic brake &apos;off&apos;</translation>
    </message>
    <message>
        <source>Dynamická brzda &apos;zapnuto&apos;</source>
        <translation>Dynamic brake &apos;on&apos;</translation>
    </message>
    <message>
        <source>Stisk Reset</source>
        <translation>Reset pressed</translation>
    </message>
    <message>
        <source>Potlačení resetu monitorem</source>
        <translation>Reset suppressed by the monitor</translation>
    </message>
    <message>
        <source>Vypnutí proudu</source>
        <translation>Power cut</translation>
    </message>
    <message>
        <source>Vypnutí stroje</source>
        <translation>Engine shut-down</translation>
    </message>
    <message>
        <source> Typ vozidla </source>
        <translation> Vehicle type </translation>
    </message>
    <message>
        <source>Lokomotiva|Nákladní vúz|Osobní vůz|Tendr</source>
        <translation>Engine|Freight wagon|Passenger car|Tender</translation>
    </message>
    <message>
        <source> Typ pohonu </source>
        <translation> Drive type </translation>
    </message>
    <message>
        <source>Parní|Diesel|Elektrický</source>
        <translation>Steam|Diesel|Electric</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>Soubory</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Wagon-Zvuk:</source>
        <translation>Wagon sound:</translation>
    </message>
    <message>
        <source>Loko-Zvuk:</source>
        <translation>Engine sound:</translation>
    </message>
    <message>
        <source>Kabina:</source>
        <translation>Cab view:</translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Kulaté závorky musí být párové, jinak soubor nepůjde přečíst</source>
        <translation>Round brackets must come in pairs, otherwise the file cannot be read</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Jako standard</source>
        <translation>As default</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rozměry</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Šířka:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Výška:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Střed</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Hmotnost:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Těžiště</source>
        <translation>Centre of gravity</translation>
    </message>
    <message>
        <source>&lt;-- Střed vozu</source>
        <translation>&lt;-- Centre of the vehicle</translation>
    </message>
    <message>
        <source>Setrvačnost</source>
        <translation>Inertia</translation>
    </message>
    <message>
        <source>&lt;-- Velikost</source>
        <translation>&lt;-- Size</translation>
    </message>
    <message>
        <source>Nastavení ventilu</source>
        <translation>Valve settings</translation>
    </message>
    <message>
        <source>Účinek otevření hlavního ventilu:</source>
        <translation>Main valve opening effect:</translation>
    </message>
    <message>
        <source>Účinek otevření regulačního ventilu:</source>
        <translation>Regulator valve opening effect:</translation>
    </message>
    <message>
        <source>Exponent regulačního ventilu:</source>
        <translation>Regulator valve exponent:</translation>
    </message>
    <message>
        <source>Výchozí poloha 2. ventilu:</source>
        <translation>Second valve start position:</translation>
    </message>
    <message>
        <source>Exponent 2. ventilu:</source>
        <translation>Second valve exponent:</translation>
    </message>
    <message>
        <source>Regulátor rychlosti</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Max. Dopředu:</source>
        <translation>Max forward:</translation>
    </message>
    <message>
        <source>Max. Dozadu:</source>
        <translation>Max reverse:</translation>
    </message>
    <message>
        <source>Nejmenší nastavení:</source>
        <translation>Minimum setting:</translation>
    </message>
    <message>
        <source> Typ ventilu </source>
        <translation> Valve type </translation>
    </message>
    <message>
        <source>Jednokanálový-ventil|Dvoukanálový-Ventil</source>
        <translation>Single-port valve|Twin-port valve</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Tendr</source>
        <translation>Tender</translation>
    </message>
    <message>
        <source>Tendr nezbytný:</source>
        <translation>Needs a tender:</translation>
    </message>
    <message>
        <source>Kapacita uhlí:</source>
        <translation>Coal capacity:</translation>
    </message>
    <message>
        <source>Kapacita vody:</source>
        <translation>Water capacity:</translation>
    </message>
    <message>
        <source>Kouř/Vývin páry</source>
        <translation>Smoke/steam generation</translation>
    </message>
    <message>
        <source>Max. vývin kouře:</source>
        <translation>Max smoke generation:</translation>
    </message>
    <message>
        <source>Koeficient vývinu:</source>
        <translation>Generation factor:</translation>
    </message>
    <message>
        <source>Množ. kouře na jedn. uhlí:</source>
        <translation>Smoke per unit of coal:</translation>
    </message>
    <message>
        <source>Max. úbytek vývinu kouře:</source>
        <translation>Max smoke generation drop:</translation>
    </message>
    <message>
        <source>Spalování kouře:</source>
        <translation>Smoke combustion:</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Běžná spotřeba páry:</source>
        <translation>Normal steam usage:</translation>
    </message>
    <message>
        <source>Max. tlak horké páry:</source>
        <translation>Max superheated steam pressure:</translation>
    </message>
    <message>
        <source>Vodní sběrač</source>
        <translation>Water scoop</translation>
    </message>
    <message>
        <source>Min. rychlost:</source>
        <translation>Min speed:</translation>
    </message>
    <message>
        <source>Odolnost sběrače:</source>
        <translation>Pantograph resistance:</translation>
    </message>
    <message>
        <source>Max. rychl. čerpání:</source>
        <translation>Max pumping rate:</translation>
    </message>
    <message>
        <source>Zpětný plamen</source>
        <translation>Back pressure</translation>
    </message>
    <message>
        <source>Faktor:</source>
        <translation>Factor:</translation>
    </message>
    <message>
        <source>Selhání injektoru:</source>
        <translation>Injector failure:</translation>
    </message>
    <message>
        <source>Faktor úbytku výkonu:</source>
        <translation>Power reduction factor:</translation>
    </message>
    <message>
        <source>Snížení zpět. plamene otevřením válců:</source>
        <translation>Back pressure reduction by open cylinder cocks:</translation>
    </message>
    <message>
        <source>Zvýšení úbytku vody:</source>
        <translation>Water usage increase:</translation>
    </message>
    <message>
        <source>Teplota ohně:</source>
        <translation>Fire temperature:</translation>
    </message>
    <message>
        <source>Množství ohně:</source>
        <translation>Fire amount:</translation>
    </message>
    <message>
        <source>Množství vody v kotli:</source>
        <translation>Water in the boiler:</translation>
    </message>
    <message>
        <source>Tlak kotle:</source>
        <translation>Boiler pressure:</translation>
    </message>
    <message>
        <source>Zásoba vody v tendru:</source>
        <translation>Water in the tender:</translation>
    </message>
    <message>
        <source>Uhlí v tendru:</source>
        <translation>Coal in the tender:</translation>
    </message>
    <message>
        <source>Množství kouře:</source>
        <translation>Smoke amount:</translation>
    </message>
    <message>
        <source>Stav plamenů:</source>
        <translation>Fire state:</translation>
    </message>
    <message>
        <source>Kvalita uhlí:</source>
        <translation>Coal quality:</translation>
    </message>
    <message>
        <source>Svítí když..:</source>
        <translation>Lit when..:</translation>
    </message>
</context>
<context>
    <name>TPlainView</name>
    <message>
        <source>Hlášení</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>TPlugIn</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>Čeština (vestavěné texty)</source>
        <translation>Built-in texts (Czech)</translation>
    </message>
</context>
<context>
    <name>TSimValue</name>
    <message>
        <source>Nekompatibilní jednotka míry</source>
        <translation>Incompatible unit of measure</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Mikromikron</source>
        <translation>Micromicrons</translation>
    </message>
    <message>
        <source>Angström</source>
        <translation>Angstroms</translation>
    </message>
    <message>
        <source>Millimikron</source>
        <translation>Millimicrons</translation>
    </message>
    <message>
        <source>Mikron</source>
        <translation>Microns</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimetres</translation>
    </message>
    <message>
        <source>Zentimeter</source>
        <translation>Centimetres</translation>
    </message>
    <message>
        <source>Dezimeter</source>
        <translation>Decimetres</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metres</translation>
    </message>
    <message>
        <source>Dekameter</source>
        <translation>Decametres</translation>
    </message>
    <message>
        <source>Hektometer</source>
        <translation>Hectometres</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilometres</translation>
    </message>
    <message>
        <source>Megameter</source>
        <translation>Megametres</translation>
    </message>
    <message>
        <source>Gigameter</source>
        <translation>Gigametres</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Fuß</source>
        <translation>Feet</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Meilen</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Seemeilen</source>
        <translation>Nautical miles</translation>
    </message>
    <message>
        <source>Astronomische Einheiten</source>
        <translation>Astronomical units</translation>
    </message>
    <message>
        <source>Lichtjahre</source>
        <translation>Light years</translation>
    </message>
    <message>
        <source>Parsec</source>
        <translation>Parsecs</translation>
    </message>
    <message>
        <source>Ellen</source>
        <translation>Ells</translation>
    </message>
    <message>
        <source>Faden</source>
        <translation>Fathoms</translation>
    </message>
    <message>
        <source>Furlong</source>
        <translation>Furlongs</translation>
    </message>
    <message>
        <source>Handbreit</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Paces</translation>
    </message>
    <message>
        <source>Ruten</source>
        <translation>Rods</translation>
    </message>
    <message>
        <source>Ketten</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>Glieder</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Pica</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Quadratmillimeter</source>
        <translation>Square millimetres</translation>
    </message>
    <message>
        <source>Quadratzentimeter</source>
        <translation>Square centimetres</translation>
    </message>
    <message>
        <source>Quadratdezimeter</source>
        <translation>Square decimetres</translation>
    </message>
    <message>
        <source>Quadratmeter</source>
        <translation>Square metres</translation>
    </message>
    <message>
        <source>Quadratdekameter</source>
        <translation>Square decametres</translation>
    </message>
    <message>
        <source>Quadrathektometer</source>
        <translation>Square hectometres</translation>
    </message>
    <message>
        <source>Quadratkilometer</source>
        <translation>Square kilometres</translation>
    </message>
    <message>
        <source>Quadratzoll</source>
        <translation>Square inches</translation>
    </message>
    <message>
        <source>Quadratfuß</source>
        <translation>Square feet</translation>
    </message>
    <message>
        <source>Quadratyard</source>
        <translation>Square yards</translation>
    </message>
    <message>
        <source>Quadratmeilen</source>
        <translation>Square miles</translation>
    </message>
    <message>
        <source>Acre</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>Zentiar</source>
        <translation>Centiares</translation>
    </message>
    <message>
        <source>Ar</source>
        <translation>Ares</translation>
    </message>
    <message>
        <source>Hektar</source>
        <translation>Hectares</translation>
    </message>
    <message>
        <source>Quadratruten</source>
        <translation>Square rods</translation>
    </message>
    <message>
        <source>Kubikmillimeter</source>
        <translation>Cubic millimetres</translation>
    </message>
    <message>
        <source>Kubikzentimeter</source>
        <translation>Cubic centimetres</translation>
    </message>
    <message>
        <source>Kubikdezimeter</source>
        <translation>Cubic decimetres</translation>
    </message>
    <message>
        <source>Kubikmeter</source>
        <translation>Cubic metres</translation>
    </message>
    <message>
        <source>Kubikdekameter</source>
        <translation>Cubic decametres</translation>
    </message>
    <message>
        <source>Kubikhektometer</source>
        <translation>Cubic hectometres</translation>
    </message>
    <message>
        <source>Kubikkilometer</source>
        <translation>Cubic kilometres</translation>
    </message>
    <message>
        <source>Kubikzoll</source>
        <translation>Cubic inches</translation>
    </message>
    <message>
        <source>Kubikfuß</source>
        <translation>Cubic feet</translation>
    </message>
    <message>
        <source>Kubikyard</source>
        <translation>Cubic yards</translation>
    </message>
    <message>
        <source>Kubikmeilen</source>
        <translation>Cubic miles</translation>
    </message>
    <message>
        <source>Milliliter</source>
        <translation>Millilitres</translation>
    </message>
    <message>
        <source>Zentiliter</source>
        <translation>Centilitres</translation>
    </message>
    <message>
        <source>Deziliter</source>
        <translation>Decilitres</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Dekaliter</source>
        <translation>Decalitres</translation>
    </message>
    <message>
        <source>Hektoliter</source>
        <translation>Hectolitres</translation>
    </message>
    <message>
        <source>Kiloliter</source>
        <translation>Kilolitres</translation>
    </message>
    <message>
        <source>Acre-Fuß</source>
        <translation>Acre-feet</translation>
    </message>
    <message>
        <source>Acre-Zoll</source>
        <translation>Acre-inches</translation>
    </message>
    <message>
        <source>Cord</source>
        <translation>Cords</translation>
    </message>
    <message>
        <source>Cord-Fuß</source>
        <translation>Cord-feet</translation>
    </message>
    <message>
        <source>Dezister</source>
        <translation>Decisteres</translation>
    </message>
    <message>
        <source>Ster</source>
        <translation>Steres</translation>
    </message>
    <message>
        <source>Dekaster</source>
        <translation>Decasteres</translation>
    </message>
    <message>
        <source>Gallonen (US flüssig)</source>
        <translation>Gallons (US fluid)</translation>
    </message>
    <message>
        <source>Quart (US flüssig)</source>
        <translation>Quarts (US fluid)</translation>
    </message>
    <message>
        <source>Pint (US flüssig)</source>
        <translation>Pints (US fluid)</translation>
    </message>
    <message>
        <source>Tassen (US)</source>
        <translation>Cups (US)</translation>
    </message>
    <message>
        <source>Gill (US)</source>
        <translation>Gills (US)</translation>
    </message>
    <message>
        <source>Unzen (US flüssig)</source>
        <translation>Fluid ounces (US)</translation>
    </message>
    <message>
        <source>Esslöffel (US)</source>
        <translation>Tablespoons (US)</translation>
    </message>
    <message>
        <source>Teelöffel (US)</source>
        <translation>Teaspoons (US)</translation>
    </message>
    <message>
        <source>Gallonen (US trocken)</source>
        <translation>Gallons (US dry)</translation>
    </message>
    <message>
        <source>Quart (US trocken)</source>
        <translation>Quarts (US dry)</translation>
    </message>
    <message>
        <source>Pint (US trocken)</source>
        <translation>Pints (US dry)</translation>
    </message>
    <message>
        <source>Peck (US)</source>
        <translation>Pecks (US)</translation>
    </message>
    <message>
        <source>Eimer (US)</source>
        <translation>Buckets (US)</translation>
    </message>
    <message>
        <source>Bushel (US)</source>
        <translation>Bushels (US)</translation>
    </message>
    <message>
        <source>Gallonen (britisch)</source>
        <translation>Gallons (imperial)</translation>
    </message>
    <message>
        <source>Pottle (britisch)</source>
        <translation>Pottles (imperial)</translation>
    </message>
    <message>
        <source>Quart (britisch)</source>
        <translation>Quarts (imperial)</translation>
    </message>
    <message>
        <source>Pint (britisch)</source>
        <translation>Pints (imperial)</translation>
    </message>
    <message>
        <source>Gill (britisch)</source>
        <translation>Gills (imperial)</translation>
    </message>
    <message>
        <source>Unzen (britisch)</source>
        <translation>Fluid ounces (imperial)</translation>
    </message>
    <message>
        <source>Peck (britisch)</source>
        <translation>Pecks (imperial)</translation>
    </message>
    <message>
        <source>Eimer (britisch)</source>
        <translation>Buckets (imperial)</translation>
    </message>
    <message>
        <source>Bushel (britisch)</source>
        <translation>Bushels (imperial)</translation>
    </message>
    <message>
        <source>Nanogramm</source>
        <translation>Nanograms</translation>
    </message>
    <message>
        <source>Mikrogramm</source>
        <translation>Micrograms</translation>
    </message>
    <message>
        <source>Milligramm</source>
        <translation>Milligrams</translation>
    </message>
    <message>
        <source>Zentigramm</source>
        <translation>Centigrams</translation>
    </message>
    <message>
        <source>Dezigramm</source>
        <translation>Decigrams</translation>
    </message>
    <message>
        <source>Gramm</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Dekagramm</source>
        <translation>Decagrams</translation>
    </message>
    <message>
        <source>Hektogramm</source>
        <translation>Hectograms</translation>
    </message>
    <message>
        <source>Kilogramm</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Tonnen</source>
        <translation>Tonnes</translation>
    </message>
    <message>
        <source>Drachmen</source>
        <translation>Drams</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grains</translation>
    </message>
    <message>
        <source>Tonnen (US)</source>
        <translation>Tons (US)</translation>
    </message>
    <message>
        <source>Tonnen (britisch)</source>
        <translation>Tons (imperial)</translation>
    </message>
    <message>
        <source>Unzen</source>
        <translation>Ounces</translation>
    </message>
    <message>
        <source>Pfund</source>
        <translation>Pounds</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Rankine</source>
        <translation>Rankine</translation>
    </message>
    <message>
        <source>Réaumur</source>
        <translation>Reaumur</translation>
    </message>
    <message>
        <source>Millisekunden</source>
        <translation>Milliseconds</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Wochen</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>Doppelwochen</source>
        <translation>Fortnights</translation>
    </message>
    <message>
        <source>Monate</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Jahrzehnte</source>
        <translation>Decades</translation>
    </message>
    <message>
        <source>Jahrhunderte</source>
        <translation>Centuries</translation>
    </message>
    <message>
        <source>Jahrtausende</source>
        <translation>Millennia</translation>
    </message>
    <message>
        <source>Datum/Zeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Julianisches Datum</source>
        <translation>Julian date</translation>
    </message>
    <message>
        <source>Modifiziertes julianisches Datum</source>
        <translation>Modified Julian date</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Winkelgeschwindigkeit</source>
        <translation>Angular velocity</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Reibungskonstante</source>
        <translation>Friction constant</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Oberflächenspannung</source>
        <translation>Surface tension</translation>
    </message>
    <message>
        <source>Beschleunigung</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Druckänderungsrate</source>
        <translation>Pressure change rate</translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Füllrate</source>
        <translation>Fill rate</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascals</translation>
    </message>
    <message>
        <source>Millimeter Quecksilbersäule</source>
        <translation>Millimetres of mercury</translation>
    </message>
    <message>
        <source>Kilopascal</source>
        <translation>Kilopascals</translation>
    </message>
    <message>
        <source>Pfund/Quadratzoll</source>
        <translation>Pounds/square inch</translation>
    </message>
    <message>
        <source>Kilogramm/Quadratzentimeter</source>
        <translation>Kilograms/square centimetre</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newtons</translation>
    </message>
    <message>
        <source>Pfund (Kraft)</source>
        <translation>Pounds (force)</translation>
    </message>
    <message>
        <source>Kilonewton</source>
        <translation>Kilonewtons</translation>
    </message>
    <message>
        <source>Meter/Sekunde</source>
        <translation>Metres/second</translation>
    </message>
    <message>
        <source>Kilometer/Stunde</source>
        <translation>Kilometres/hour</translation>
    </message>
    <message>
        <source>Meilen/Stunde</source>
        <translation>Miles/hour</translation>
    </message>
    <message>
        <source>rad/Sekunde</source>
        <translation>radians/second</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>Watts</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>Horsepower</translation>
    </message>
    <message>
        <source>Kilowatt</source>
        <translation>Kilowatts</translation>
    </message>
    <message>
        <source>Milliampere</source>
        <translation>Milliamperes</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>Amperes</translation>
    </message>
    <message>
        <source>Kiloampere</source>
        <translation>Kiloamperes</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volts</translation>
    </message>
    <message>
        <source>Kilovolt</source>
        <translation>Kilovolts</translation>
    </message>
    <message>
        <source>Newton/Meter/Sekunde</source>
        <translation>Newtons/metre/second</translation>
    </message>
    <message>
        <source>NewtonMeter</source>
        <translation>Newton metres</translation>
    </message>
    <message>
        <source>Newton/Meter</source>
        <translation>Newtons/metre</translation>
    </message>
    <message>
        <source>Meter/Quadratsekunde</source>
        <translation>Metres/second squared</translation>
    </message>
    <message>
        <source>Pascal/Sekunde</source>
        <translation>Pascals/second</translation>
    </message>
    <message>
        <source>mmHg/Sekunde</source>
        <translation>mmHg/second</translation>
    </message>
    <message>
        <source>Kilopascal/Sekunde</source>
        <translation>Kilopascals/second</translation>
    </message>
    <message>
        <source>psi/Sekunde</source>
        <translation>psi/second</translation>
    </message>
    <message>
        <source>kg/cm^2/Sekunde</source>
        <translation>kg/cm^2/second</translation>
    </message>
    <message>
        <source>Bar/Sekunde</source>
        <translation>Bar/second</translation>
    </message>
    <message>
        <source>Newton/rad/Sekunde</source>
        <translation>Newtons/radian/second</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Pfund/PS/Stunde</source>
        <translation>Pounds/horsepower/hour</translation>
    </message>
    <message>
        <source>Pfund/Stunde</source>
        <translation>Pounds/hour</translation>
    </message>
    <message>
        <source>Zoll Quecksilbersäule</source>
        <translation>Inches of mercury</translation>
    </message>
    <message>
        <source>inHg/Sekunde</source>
        <translation>inHg/second</translation>
    </message>
    <message>
        <source>Kubikfuß/Sekunde</source>
        <translation>Cubic feet/second</translation>
    </message>
    <message>
        <source>Liter/Sekunde</source>
        <translation>Litres/second</translation>
    </message>
    <message>
        <source>Kubikmeter/Sekunde</source>
        <translation>Cubic metres/second</translation>
    </message>
    <message>
        <source>Liter/Stunde</source>
        <translation>Litres/hour</translation>
    </message>
    <message>
        <source>Gallonen/Stunde</source>
        <translation>Gallons/hour</translation>
    </message>
    <message>
        <source>Incompatible conversion types [%1, %2]</source>
        <translation>Incompatible conversion types [%1, %2]</translation>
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
        <translation>Reads wagon and engine files as the editor does and reports every problem found.
Folders are searched for .eng and .wag files, the OpenRails/ folders of vehicles
included. An include file is read with the files it includes, each named as
FILE: includes: PATH; problems in them name the included file. Each problem is printed as
FILE:LINE: error|warning: TEXT; a file that cannot be read as FILE: fatal: MESSAGE.
The summary goes to standard error. Exit status: 0 nothing reported,
1 warnings or errors, 2 a file could not be read, 64 bad usage.</translation>
    </message>
    <message>
        <source>A vehicle file or a folder.</source>
        <translation>A vehicle file or a folder.</translation>
    </message>
    <message>
        <source>Print one JSON object per file instead of lines.</source>
        <translation>Print one JSON object per file instead of lines.</translation>
    </message>
    <message>
        <source>Also print a note for each recognised Open Rails parameter (JSON always has them).</source>
        <translation>Also print a note for each recognised Open Rails parameter (JSON always has them).</translation>
    </message>
    <message>
        <source>Read N files at once (default: all cores).</source>
        <translation>Read N files at once (default: all cores).</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>The plain file.</source>
        <translation>The plain file.</translation>
    </message>
    <message>
        <source>The compressed file to write.</source>
        <translation>The compressed file to write.</translation>
    </message>
    <message>
        <source>The compressed file.</source>
        <translation>The compressed file.</translation>
    </message>
    <message>
        <source>The plain file to write.</source>
        <translation>The plain file to write.</translation>
    </message>
    <message>
        <source>Prints the value of each parameter, one line each, as saving writes it (an
empty line when the file does not set it). PATH is the file&apos;s own block and
parameter names from the section down, such as Wagon.Mass,
Wagon.Coupling[2].Spring.Stiffness or Engine.EngineControllers.Throttle;
case does not matter, [N] counts repeated blocks from 1.
Exit status: 0, 1 a path that names no parameter, 2 the file could not be read, 64.</source>
        <translation>Prints the value of each parameter, one line each, as saving writes it (an
empty line when the file does not set it). PATH is the file&apos;s own block and
parameter names from the section down, such as Wagon.Mass,
Wagon.Coupling[2].Spring.Stiffness or Engine.EngineControllers.Throttle;
case does not matter, [N] counts repeated blocks from 1.
Exit status: 0, 1 a path that names no parameter, 2 the file could not be read, 64.</translation>
    </message>
    <message>
        <source>A wagon or engine file.</source>
        <translation>A wagon or engine file.</translation>
    </message>
    <message>
        <source>A parameter.</source>
        <translation>A parameter.</translation>
    </message>
    <message>
        <source>Sets parameters in each file and saves it with the editor&apos;s backups, keeping
the file&apos;s text: only the values set change. VALUE is written as in the file
(180t, 2.5*176.1t, a quoted formula, a name); PATH as for get. A file where a
path names no parameter or a value is refused is left as it was.
Exit status: 0, 1 a path or value was refused, 2 a file could not be read or
saved, 64.</source>
        <translation>Sets parameters in each file and saves it with the editor&apos;s backups, keeping
the file&apos;s text: only the values set change. VALUE is written as in the file
(180t, 2.5*176.1t, a quoted formula, a name); PATH as for get. A file where a
path names no parameter or a value is refused is left as it was.
Exit status: 0, 1 a path or value was refused, 2 a file could not be read or
saved, 64.</translation>
    </message>
    <message>
        <source>A parameter and its new value.</source>
        <translation>A parameter and its new value.</translation>
    </message>
    <message>
        <source>Rewrite the whole file in the simulator&apos;s order instead.</source>
        <translation>Rewrite the whole file in the simulator&apos;s order instead.</translation>
    </message>
    <message>
        <source>Also save read-only files, and rewrite files that could not be read completely.</source>
        <translation>Also save read-only files, and rewrite files that could not be read completely.</translation>
    </message>
    <message>
        <source>report the problems of wagon and engine files (files or folders)</source>
        <translation>report the problems of wagon and engine files (files or folders)</translation>
    </message>
    <message>
        <source>write the text that saving a vehicle file would write</source>
        <translation>write the text that saving a vehicle file would write</translation>
    </message>
    <message>
        <source>read and save vehicle files through the model</source>
        <translation>read and save vehicle files through the model</translation>
    </message>
    <message>
        <source>print parameters of a vehicle file</source>
        <translation>print parameters of a vehicle file</translation>
    </message>
    <message>
        <source>set parameters in vehicle files, keeping their text</source>
        <translation>set parameters in vehicle files, keeping their text</translation>
    </message>
    <message>
        <source>convert an ACE texture into a PNG picture</source>
        <translation>convert an ACE texture into a PNG picture</translation>
    </message>
    <message>
        <source>convert a picture into a 24-bit ACE texture</source>
        <translation>convert a picture into a 24-bit ACE texture</translation>
    </message>
    <message>
        <source>Wagon and engine files, ACE textures and compressed simulator files from the
command line.

Commands:
</source>
        <translation>Wagon and engine files, ACE textures and compressed simulator files from the
command line.

Commands:
</translation>
    </message>
    <message>
        <source>
&apos;corvane-cli COMMAND --help&apos; describes a command.
</source>
        <translation>
&apos;corvane-cli COMMAND --help&apos; describes a command.
</translation>
    </message>
    <message>
        <source>Converts an ACE texture, plain or compressed, into a PNG picture. Transparent
texels of textures with a mask become transparent pixels. With --size the
picture is shrunk to fit a square of N pixels, keeping its aspect (a preview).
Exit status: 0, 2 the texture could not be converted, 64 bad usage.</source>
        <translation>Converts an ACE texture, plain or compressed, into a PNG picture. Transparent
texels of textures with a mask become transparent pixels. With --size the
picture is shrunk to fit a square of N pixels, keeping its aspect (a preview).
Exit status: 0, 2 the texture could not be converted, 64 bad usage.</translation>
    </message>
    <message>
        <source>The texture to read.</source>
        <translation>The texture to read.</translation>
    </message>
    <message>
        <source>The picture to write.</source>
        <translation>The picture to write.</translation>
    </message>
    <message>
        <source>Fit the picture into N x N pixels; smaller pictures stay as they are.</source>
        <translation>Fit the picture into N x N pixels; smaller pictures stay as they are.</translation>
    </message>
    <message>
        <source>Converts a picture (PNG or another format Qt reads) into a 24-bit planar ACE
texture. Transparency is dropped with a warning.
Exit status: 0, 1 transparency dropped, 2 the picture could not be converted, 64.</source>
        <translation>Converts a picture (PNG or another format Qt reads) into a 24-bit planar ACE
texture. Transparency is dropped with a warning.
Exit status: 0, 1 transparency dropped, 2 the picture could not be converted, 64.</translation>
    </message>
    <message>
        <source>The picture to read.</source>
        <translation>The picture to read.</translation>
    </message>
    <message>
        <source>The texture to write.</source>
        <translation>The texture to write.</translation>
    </message>
    <message>
        <source>Write the compressed form of the texture.</source>
        <translation>Write the compressed form of the texture.</translation>
    </message>
    <message>
        <source>Writes to standard output, as UTF-8 without byte-order mark, exactly the text
that saving the file would write. Problems found while reading go to standard
error. Exit status: 0, 1 problems reported, 2 the file could not be read, 64.</source>
        <translation>Writes to standard output, as UTF-8 without byte-order mark, exactly the text
that saving the file would write. Problems found while reading go to standard
error. Exit status: 0, 1 problems reported, 2 the file could not be read, 64.</translation>
    </message>
    <message>
        <source>Print what saving that keeps the file&apos;s text would write.</source>
        <translation>Print what saving that keeps the file&apos;s text would write.</translation>
    </message>
    <message>
        <source>Reads each file through the model and saves it again: in place with the
editor&apos;s backups (.org for the first version saved over, .~eng or .~wag
for the previous one), or with --output into DIR under the same name without backups.
The file is rewritten whole in the simulator&apos;s order, or with --keep keeps its
text and changes only what reading it changed.
A file that cannot be read is left untouched. Problems go to standard error.
Exit status: 0, 1 problems reported, 2 a file could not be read or saved, 64.</source>
        <translation>Reads each file through the model and saves it again: in place with the
editor&apos;s backups (.org for the first version saved over, .~eng or .~wag
for the previous one), or with --output into DIR under the same name without backups.
The file is rewritten whole in the simulator&apos;s order, or with --keep keeps its
text and changes only what reading it changed.
A file that cannot be read is left untouched. Problems go to standard error.
Exit status: 0, 1 problems reported, 2 a file could not be read or saved, 64.</translation>
    </message>
    <message>
        <source>Save into DIR instead of in place.</source>
        <translation>Save into DIR instead of in place.</translation>
    </message>
    <message>
        <source>Keep the file&apos;s text.</source>
        <translation>Keep the file&apos;s text.</translation>
    </message>
    <message>
        <source>Also save files that could not be read completely, and read-only files.</source>
        <translation>Also save files that could not be read completely, and read-only files.</translation>
    </message>
    <message>
        <source>With -o or --in-place: the files, any number.</source>
        <translation>With -o or --in-place: the files, any number.</translation>
    </message>
    <message>
        <source>Write each FILE into DIR under its own name, without backups.</source>
        <translation>Write each FILE into DIR under its own name, without backups.</translation>
    </message>
    <message>
        <source>Replace each FILE, keeping the version first replaced as FILE.org.</source>
        <translation>Replace each FILE, keeping the version first replaced as FILE.org.</translation>
    </message>
    <message>
        <source>Compresses plain simulator files (ones that start with &quot;SIMISA@@@@@@@@@@&quot;) into
the simulator&apos;s compressed form: IN into OUT, or each FILE into DIR under its own
name, or each FILE in place. A file that cannot be compressed is left as it was.
Exit status: 0, 2 a file could not be compressed or saved, 64 bad usage.</source>
        <translation>Compresses plain simulator files (ones that start with &quot;SIMISA@@@@@@@@@@&quot;) into
the simulator&apos;s compressed form: IN into OUT, or each FILE into DIR under its own
name, or each FILE in place. A file that cannot be compressed is left as it was.
Exit status: 0, 2 a file could not be compressed or saved, 64 bad usage.</translation>
    </message>
    <message>
        <source>Decompresses compressed simulator files into their plain form: IN into OUT, or
each FILE into DIR under its own name, or each FILE in place. A file that is not
compressed is written unchanged (in place: left as it is).
Exit status: 0, 2 a file could not be decompressed or saved, 64 bad usage.</source>
        <translation>Decompresses compressed simulator files into their plain form: IN into OUT, or
each FILE into DIR under its own name, or each FILE in place. A file that is not
compressed is written unchanged (in place: left as it is).
Exit status: 0, 2 a file could not be decompressed or saved, 64 bad usage.</translation>
    </message>
    <message>
        <source>With --in-place: also replace read-only files.</source>
        <translation>With --in-place: also replace read-only files.</translation>
    </message>
    <message>
        <source>decompress compressed simulator files</source>
        <translation>decompress compressed simulator files</translation>
    </message>
    <message>
        <source>compress plain simulator files</source>
        <translation>compress plain simulator files</translation>
    </message>
</context>
</TS>
