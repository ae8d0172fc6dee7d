<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 de ontwikkelaars van Velmora.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Gelicentieerd onder de GNU GPL, versie 3 of later.</translation>
    </message>
    <message>
        <source>Velmora %1 %2 %3</source>
        <translation>Velmora %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>CustomSizeWindow</name>
    <message>
        <source>centimetres</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimeter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Eigen formaat</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>Zijde 1 (%1):</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>Zijde 2 (%1):</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>Zijde 1 in %1</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Zijde 2 in %1</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>Zijde %1 is leeg. Typ een lengte zoals %2.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>Zijde %1 is geen getal: ‘%2’. Typ een lengte zoals %3.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>Zijde %1 staat in %2, maar de zijden staan in %3: kies %4 als eenheid, of typ %3.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>Zijde %1 moet groter zijn dan nul.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>Kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>Kon niet worden geopend: geen gewoon bestand (een map, een apparaat of een pipe)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>Kon niet worden geopend: het bestand is geen foto in een formaat dat dit programma leest</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>Kon niet worden geopend: het bestand is geen %1-foto</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>Kon niet worden geopend: de %1-foto is beschadigd of onvolledig</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>Kon niet worden geopend: het bestand is een soort %1-foto die dit programma niet leest</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>Kon niet worden geopend: een raw-bestand van een camera; dit programma leest %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Te groot om aan te passen: niet genoeg geheugen</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>Kon niet worden geschreven: %1: %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>Kon niet worden geschreven: het uitvoerbestand %1 is de foto zelf</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>Kon niet worden geopend: de foto is verdwenen: %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Te groot om aan te passen: %1 x %2 pixels, boven de grens van %3 megapixel</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Te groot om aan te passen: %1 x %2 pixels, een zijde boven de grens van %3 pixels</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Te groot om aan te passen: de JPEG heeft meer dan %1 scans</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Te groot om aan te passen: met rand zou de foto %1 x %2 pixels zijn, boven de grens van %3 pixels per zijde of %4 megapixel</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Te groot om aan te passen: het bestand zou zelfs bij kwaliteit %2 groter zijn dan de grens van %1 bytes</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Te groot om aan te passen: een kader van %1 inch laat geen ruimte voor de foto op een afdruk van %2 inch breed</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Te groot om aan te passen: %1</translation>
    </message>
</context>
<context>
    <name>FrameWidth</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, uitgebracht op %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>Informatie over Velmora wordt met het programma meegeleverd: deze help en het README-bestand van de broncode. Als iets niet werkt zoals hier beschreven, meld het dan in de issuetracker van het project. Vermeld welke versie u gebruikt (Bewerken &gt; Over Velmora...) en de stappen die het probleem veroorzaken, zodat het kan worden nagebootst.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>WAT VELMORA DOET</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Een fotoservice drukt af op papier met vaste formaten, zoals 4x6 of 5x7 inch. Een foto met een andere beeldverhouding wordt bijgesneden zodat hij past, en een deel ervan gaat verloren. Velmora voegt aan twee tegenoverliggende zijden van de foto (boven en onder, of links en rechts) een rand toe, zodat hij precies de beeldverhouding van het gekozen afdrukformaat krijgt. Er wordt niets afgesneden en niets geschaald: elke pixel van de foto blijft zoals hij is. Velmora schrijft altijd een JPEG van de hoogste kwaliteit, met het kleurprofiel van de foto en een resolutie die hem op het gekozen formaat afdrukt, klaar om te uploaden naar de online fotoservice.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>Het menu Formaat biedt %1 (de eerste in inch), en Formaat &gt; Eigen formaat... elke andere combinatie van twee zijden in inch, centimeter of millimeter. Het geldende formaat staat onder het voorbeeld en komt bij de volgende start terug. Een liggende foto blijft liggend en een staande foto blijft staand.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>FOTO&apos;S DIE VELMORA LEEST</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora leest foto&apos;s in %1 (HEIF omvat ook de HEIC-foto&apos;s die telefoons maken). Een bestand wordt gelezen in het formaat dat de eerste bytes aangeven, wat de naam ook zegt; alleen als die niets aangeven, beslist de extensie van de naam. Van HEIF en AVIF wordt de hoofdafbeelding gelezen, van TIFF de eerste pagina, van een geanimeerde GIF of WebP het eerste beeld. Foto&apos;s worden eerst rechtop gezet, zoals de camera het heeft vastgelegd.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>ÉÉN FOTO AANPASSEN</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Kies het afdrukformaat in het menu Formaat. Het vinkje toont het geldende formaat. Voor een formaat dat niet in de lijst staat, kiest u Formaat &gt; Eigen formaat..., kiest u de eenheid en voert u de twee zijden in.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Kies de randkleur. Klik op ‘Randkleur instellen:’ om een vaste kleur te kiezen; het vakje naast de knop toont die kleur. Of zet ‘Automatische randkleur’ aan: Velmora gebruikt dan de meest voorkomende kleur van de buitenste pixels van de foto, mits die kleur minstens het drempelpercentage daarvan beslaat, en anders de vaste kleur.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Kies Bestand &gt; Foto aanpassen... (Ctrl+O) en selecteer de foto.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Kies de naam en de map van het nieuwe bestand; een naam die zonder .jpg of .jpeg wordt getypt, krijgt .jpg erbij. Velmora schrijft het bestand, toont het in het voorbeeld en voegt een rij toe aan de lijst eronder: de naam van de foto, de oude breedte, hoogte en beeldverhouding, de nieuwe breedte, hoogte en beeldverhouding en, bij de automatische kleur, het deel van de rand dat de meest voorkomende kleur beslaat.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>De tooltip van een rij noemt het geschreven bestand en de afdrukresolutie in punten per inch (dpi), of zegt waarom de foto is mislukt. Een waarschuwingsteken aan het begin van een rij markeert een foto onder %1 dpi op het gekozen afdrukformaat: hij heeft te weinig pixels voor een scherpe afdruk van dat formaat en kan onscherp lijken. Kies er een kleiner afdrukformaat voor, of een foto met meer pixels.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. Niet tevreden over de kleur of het formaat? Wijzig ze en klik op Opnieuw (of Bestand &gt; Opnieuw uitvoeren, Ctrl+R): dezelfde foto wordt opnieuw verwerkt naar hetzelfde bestand. Bij de automatische kleur helpt de kolom Drempel u een drempel te kiezen voor de volgende poging.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Bewerken &gt; Aangepaste foto kopiëren zet de foto uit het voorbeeld op het klembord. Bewerken &gt; Nieuwe foto uit klembord (Ctrl+V, zolang geen tekstveld het toetsenbord heeft) past de foto op het klembord op dezelfde manier aan; de rij ervan heet temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Na een taak die minstens één foto heeft geschreven, vraagt Velmora of u naar de fotoservice wilt gaan; Ja opent de pagina ervan in uw webbrowser. Vink ‘Niet meer vragen’ aan om de vraag niet meer te krijgen; Help &gt; Na elke taak naar afdrukken vragen brengt hem terug. Als u klaar bent, uploadt u het nieuwe bestand naar de fotoservice: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>EEN HELE MAP AANPASSEN</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Kies het afdrukformaat en de randkleur zoals hierboven.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Kies Bestand &gt; Map aanpassen... (Ctrl+Shift+O) en selecteer de map met de foto&apos;s.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Selecteer de doelmap. Die mag niet de bronmap zijn. Elke foto wordt daar onder zijn eigen naam met de extensie .jpg geschreven. Een bestand met die naam dat er al staat, wordt zonder waarschuwing vervangen.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Als twee foto&apos;s dezelfde naam zouden krijgen (vakantie.jpg en vakantie.png worden allebei vakantie.jpg), houdt de eerste in alfabetische volgorde die naam en krijgt elke volgende de eerste vrije naam uit vakantie-2.jpg, vakantie-3.jpg enzovoort. Alle namen liggen vast voordat de eerste foto wordt geschreven, zodat een resultaat nooit een ander resultaat van dezelfde taak vervangt.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Voor elk item in de map wordt een rij getoond, in alfabetische volgorde; verborgen items (waarvan de naam met een punt begint) worden overgeslagen. Een bestand dat geen foto is, krijgt een rij die zegt dat het niet kon worden geopend. Bij een grote map wordt de voortgang getoond en kan de taak worden geannuleerd; de foto&apos;s die tot dan toe klaar zijn, blijven bewaard. Dubbelklik op een rij om het resultaat ervan in het voorbeeld te zien. Opnieuw verwerkt de hele map nogmaals met de huidige instellingen.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Als u klaar bent, uploadt u de nieuwe bestanden naar de fotoservice: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>FOTOGEGEVENS</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Een foto bevat meestal eigen gegevens: de datum en tijd van de opname, de camera, vaak de plaats (GPS-coördinaten, een stad), en een titel, trefwoorden, een bijschrift of een copyrightvermelding die later zijn toegevoegd. Velmora kopieert ze naar het nieuwe bestand, aangepast aan de rand. Twee items onder aan het menu Formaat veranderen dat voor elke foto die u vanaf nu aanpast, één voor één, een hele map of meerdere tegelijk, en voor Opnieuw:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Formaat &gt; Locatie verwijderen laat weg waar de foto is genomen: de GPS-gegevens en de plaatsvelden (stad, regio, land, locatie) van XMP en IPTC. De datum, de camera, de titel, de trefwoorden en de rest blijven behouden.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Formaat &gt; Alle fotogegevens verwijderen laat alles weg: de EXIF-, XMP- en IPTC-gegevens. Zolang dit is aangevinkt, is Locatie verwijderen ook aangevinkt en kan het niet worden gewijzigd, omdat de locatie met al het andere verdwijnt; vink Alle fotogegevens verwijderen uit om uw eigen keuze voor Locatie verwijderen terug te krijgen.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>In beide gevallen blijft het kleurprofiel behouden, zodat de kleuren worden afgedrukt zoals ze eruitzien, en ook de resolutie die de foto op het gekozen formaat afdrukt. Beide keuzes blijven bewaard voor de volgende keer dat u Velmora start.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>MEERDERE FOTO&apos;S EN SLEPEN EN NEERZETTEN</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Zet foto&apos;s of een map neer op het hoofdvenster om ze aan te passen; de originelen blijven waar ze zijn. Eén foto wordt verwerkt zoals met Foto aanpassen...: Velmora vraagt om de naam van het nieuwe bestand. Eén map wordt verwerkt zoals met Map aanpassen...: Velmora vraagt om de doelmap. Meerdere foto&apos;s vormen één taak, in de volgorde waarin ze kwamen, naar een doelmap die u kiest en die geen van die foto&apos;s mag bevatten; resultaten die dezelfde naam zouden krijgen, worden genummerd zoals hierboven, en Opnieuw verwerkt dezelfde foto&apos;s nogmaals. Een naam die geen foto is, of een map die samen met iets anders wordt neergezet, wordt met een melding geweigerd.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>DE OPDRACHTREGEL</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Foto&apos;s en mappen die bij het starten van Velmora worden genoemd, worden geopend alsof ze op het venster zijn neergezet: velmora holiday.jpg, velmora ~/Scans of velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all en velmora --version antwoorden zonder het venster te openen.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>De opdracht velmora-fit doet hetzelfde werk zonder venster, voor scripts en voor veel foto&apos;s tegelijk, bijvoorbeeld: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. Net als het venster accepteert hij wat fotolabs vragen: --quality N codeert de JPEG met kwaliteit N (1 tot 100, standaard 100), --max-size SIZE houdt elk bestand onder een grootte zoals 20M door de hoogste kwaliteit te nemen waarbij het bestand past, --frame WIDTH voegt aan alle vier zijden een kader toe zoals 3mm, --srgb zet de kleuren om naar sRGB, en --min-dpi N verplaatst de waarschuwing voor lage resolutie naar N dpi. velmora-fit --help toont alle opties, en man velmora-fit beschrijft ze.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>WAT HET FOTOLAB VRAAGT</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Formaat &gt; Omzetten naar sRGB zet de kleuren van elke foto om naar sRGB, de kleurruimte waaruit de meeste fotolabs afdrukken, en markeert het bestand zo; een foto zonder kleurprofiel blijft zoals hij is. Formaat &gt; Kwaliteit en bestandsgrootte... stelt de JPEG-kwaliteit in (eerst 100), een grens voor de bestandsgrootte van elk bestand (de hoogste kwaliteit waarbij het bestand past, wordt genomen; een foto die zelfs bij kwaliteit 50 niet past, mislukt en meldt dat), en de afdrukresolutie waaronder een rij waarschuwt. Het veld Kader onder het voorbeeld voegt aan alle vier zijden van de afdruk een kader van die breedte toe, in de kleur van de rand, zodat het bijsnijden door een lab geen deel van de foto wegneemt; het wordt gemeten in de eenheid die in het venster Eigen formaat is gekozen. Al deze instellingen blijven tussen sessies bewaard.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>DEZE HELP</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Help &gt; Help tonen (F1) opent dit venster of haalt het naar voren; Escape sluit het. U kunt de tekst selecteren en kopiëren; wijzigingen die u erin aanbrengt, worden niet bewaard. Zolang dit venster vooraan staat, zijn de opdrachten van het hoofdvenster niet beschikbaar: klik op het hoofdvenster om ze weer te gebruiken.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ONDERSTEUNING</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Vragen, wensen en foutmeldingen zijn welkom in de issuetracker van het project. Vermeld de versie en de stappen waarmee het probleem kan worden nagebootst.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>VERSIEGESCHIEDENIS</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2): de eerste versie. Standaard- en eigen afdrukformaten, vaste of automatische randkleur, losse foto&apos;s, hele mappen en het klembord, Opnieuw, en instellingen die tussen sessies bewaard blijven.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>GEBRUIKSVOORWAARDEN</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora wordt geleverd zoals het is, zonder enige garantie. U gebruikt het op eigen risico; bewaar een kopie van de foto&apos;s die u dierbaar zijn. Amazon is een handelsmerk van Amazon.com, Inc. of haar dochterondernemingen; Velmora is niet door Amazon gemaakt of goedgekeurd.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>Geannuleerd: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>%n geschreven</numerusform>
            <numerusform>%n geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n niet gestart</numerusform>
            <numerusform>%n niet gestart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>Foto aan&amp;passen...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>&amp;Map aanpassen...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>&amp;Submappen meenemen</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>&amp;Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Aangepaste foto kop&amp;iëren</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>Nieuwe foto &amp;uit klembord</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Formaat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>&amp;Help tonen</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>Na elke taak naar &amp;afdrukken vragen</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>Eigen formaat %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>&amp;Eigen formaat...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>&amp;Locatie verwijderen</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Alle foto&amp;gegevens verwijderen</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>Omzetten naar s&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>&amp;Kwaliteit en bestandsgrootte...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>Ov&amp;er Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Kwaliteit en bestandsgrootte</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Elk bestand beperken tot</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG-kwaliteit:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Waarschuwen onder:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>JPEG-kwaliteit, 1 tot 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Grootste bestand in megabytes</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Kleinste afdrukresolutie in punten per inch</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>1 tot 100; met een grens de hoogste geprobeerde</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi op het afdrukformaat</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>De JPEG-kwaliteit moet een geheel getal van 1 tot 100 zijn.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>De groottegrens moet een aantal megabytes groter dan 0 zijn, zoals %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>De kleinste afdrukresolutie moet een geheel aantal punten per inch van 1 tot %1 zijn.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Uw foto(&apos;s) zijn aangepast. Wilt u naar Amazon Prints gaan?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>U wordt via uw webbrowser naar Amazon Prints gebracht, zodat u uw aangepaste foto&apos;s kunt uploaden.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Niet meer vragen</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>De al begonnen foto&apos;s worden afgemaakt…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>‘%1’ bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>De getypte naam krijgt de extensie ‘.jpg’, en er staat al een bestand met die naam.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Er is geen map op %1.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Typ de breedte van het kader in %2, zoals %1; 0 laat het kader weg.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>Het kader moet een breedte van 0 of meer hebben.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>Het kader laat geen ruimte over voor de foto.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Een kader van %1 aan elke zijde neemt de hele korte zijde van de afdruk van %2 in beslag. Kies een kader smaller dan %3, of een groter afdrukformaat.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>De foto op het klembord kon niet worden opgeslagen om te worden aangepast.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>‘%1’ is hetzelfde bestand als het origineel ‘%2’. %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>De map ‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>Er kan niet worden geschreven in de map ‘%1’.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>De map ‘%1’ kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>‘%1’ kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>Er is geen bestand of map op %1.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora past foto&apos;s in %1 aan, en mappen met zulke foto&apos;s.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>‘%1’ is geen foto die Velmora kan openen.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Selecteer een fotobestand om aan te passen</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Aangepaste foto opslaan als</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Selecteer de map met de foto&apos;s die moeten worden aangepast</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Selecteer de doelmap voor de aangepaste foto&apos;s</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>De doelmap is de bronmap.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>De aangepaste foto zou het origineel vervangen.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>De foto die als opslagnaam is gekozen, is de foto die wordt aangepast. Kies een andere naam, zodat het origineel bewaard blijft.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>De doelmap bevat foto&apos;s die worden aangepast.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Een aangepaste foto zou een origineel vervangen.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Kies een andere doelmap, zodat het origineel bewaard blijft.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora mag daar geen bestanden maken. Kies een andere doelmap.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora past één map tegelijk aan, of losse foto&apos;s.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Open de map op zichzelf, of de foto&apos;s zonder map.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>De aangepaste foto&apos;s zouden tussen de originelen worden geschreven, en foto&apos;s waarvan de naam op ‘.jpg’ eindigt, zouden worden vervangen. Kies een andere doelmap.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>De aangepaste foto kan niet meer worden gelezen uit %1.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Geschreven naar %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi op dit afdrukformaat: onder %2 dpi kan de afdruk onscherp lijken</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi op dit afdrukformaat</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Een deel van de fotogegevens kon niet worden gelezen en is weggelaten.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>De fotogegevens van de camera waren te groot voor een JPEG en zijn weggelaten.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>De eigen notities van de camerafabrikant waren te groot voor een JPEG en zijn weggelaten.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Ongewijzigd gelaten: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>bij openen</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>bij schrijven</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>bestaat al</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>Oude x</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>Oude y</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Oude verhouding</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>Nieuwe x</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>Nieuwe y</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Nieuwe verhouding</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Een map (‘%1’) zit in de weg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>‘%1’ is een bestand, waar een map nodig is.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>De map ‘%1’ staat geen wijzigingen toe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>‘%1’ staat op een schijf die alleen-lezen is.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>De schijf met ‘%1’ is vol.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>De map ‘%1’ bestaat niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>‘%1’ is een symbolische koppeling die een lus vormt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>‘%1’ is geen bestand en geen map.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Uw instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Dit systeem noemt geen map voor de instellingen van programma&apos;s.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora bewaart zijn instellingen in ‘%1’. %2 Wijzigingen in de instellingen tijdens deze sessie zijn er de volgende keer niet meer.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>Er is een nieuwe versie van dit programma beschikbaar: %1. Wilt u dat uw webbrowser de downloadpagina opent, zodat u een exemplaar kunt downloaden?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Beide zijden moeten groter zijn dan nul</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Klik op deze link om naar Amazon te gaan en uw aangepaste foto&apos;s te uploaden:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Kader:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Randkleur instellen:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Automatische randkleur</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Drempel:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Voorbeeld van de aangepaste foto</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Link naar Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Randkleur</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Drempel in procenten</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Aangepaste foto&apos;s</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Kader in inch</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Kader in centimeter</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Kader in millimeter</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Afdrukformaat: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Randkleur selecteren</translation>
    </message>
</context>
</TS>
