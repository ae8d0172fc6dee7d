<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 die Velmora-Entwickler.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Lizenziert unter der GNU GPL, Version 3 oder später.</translation>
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
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>Seite 1 (%1):</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>Seite 2 (%1):</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>Seite 1 in %1</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Seite 2 in %1</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>Seite %1 ist leer. Geben Sie eine Länge wie %2 ein.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>Seite %1 ist keine Zahl: „%2“. Geben Sie eine Länge wie %3 ein.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>Seite %1 ist in %2 angegeben, die Seiten aber in %3: Wählen Sie %4 als Einheit, oder geben Sie %3 ein.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>Seite %1 muss größer als null sein.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>Konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>Konnte nicht geöffnet werden: keine normale Datei (ein Ordner, ein Gerät oder eine Pipe)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>Konnte nicht geöffnet werden: Die Datei ist kein Bild in einem Format, das dieses Programm liest</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>Konnte nicht geöffnet werden: Die Datei ist kein %1-Bild</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>Konnte nicht geöffnet werden: Das %1-Bild ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>Konnte nicht geöffnet werden: Die Datei ist eine Art von %1-Bild, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>Konnte nicht geöffnet werden: eine Kamera-Rohdatei (RAW); dieses Programm liest %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Zu groß zum Anpassen: nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>Konnte nicht geschrieben werden: %1: %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>Konnte nicht geschrieben werden: Die Ausgabedatei %1 ist das Bild selbst</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>Konnte nicht geöffnet werden: Das Bild ist nicht mehr vorhanden: %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Zu groß zum Anpassen: %1 x %2 Pixel, über der Grenze von %3 Megapixeln</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Zu groß zum Anpassen: %1 x %2 Pixel, eine Seite über der Grenze von %3 Pixeln</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Zu groß zum Anpassen: Das JPEG hat mehr als %1 Scans</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Zu groß zum Anpassen: Mit Rand wäre das Bild %1 x %2 Pixel groß, über der Grenze von %3 Pixeln pro Seite oder %4 Megapixeln</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Zu groß zum Anpassen: Die Datei wäre selbst bei Qualität %2 größer als die Grenze von %1 Bytes</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Zu groß zum Anpassen: Ein Rahmen von %1 Zoll lässt auf einem %2 Zoll breiten Abzug keinen Platz für das Bild</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Zu groß zum Anpassen: %1</translation>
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
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, veröffentlicht am %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>Informationen über Velmora liegen dem Programm bei: diese Hilfe und die README-Datei seines Quellcodes. Wenn etwas nicht wie hier beschrieben funktioniert, melden Sie es bitte im Issue-Tracker des Projekts. Nennen Sie die Version, die Sie verwenden (Bearbeiten &gt; Über Velmora...), und die Schritte, die zu dem Problem führen, damit es sich nachvollziehen lässt.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>WAS VELMORA TUT</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Ein Fotoservice druckt auf Papier in festen Formaten, etwa 4x6 oder 5x7 Zoll. Ein Bild mit anderem Seitenverhältnis wird passend beschnitten, und ein Teil davon geht verloren. Velmora fügt an zwei gegenüberliegenden Seiten des Bildes (oben und unten oder links und rechts) einen Rand hinzu, sodass es genau das Seitenverhältnis des gewählten Druckformats hat. Nichts wird abgeschnitten und nichts skaliert: Jedes Pixel des Bildes bleibt, wie es ist. Velmora schreibt immer ein JPEG in höchster Qualität, mit dem Farbprofil des Bildes und einer Auflösung, die es im gewählten Format druckt – bereit zum Hochladen beim Online-Fotoservice.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>Das Menü „Format“ bietet %1 (die ersten in Zoll) und unter Format &gt; Eigenes Format... zwei beliebige andere Seitenlängen in Zoll, Zentimetern oder Millimetern. Das aktuelle Druckformat wird unter der Vorschau angezeigt und beim nächsten Start wiederhergestellt. Ein Bild im Querformat bleibt im Querformat, eines im Hochformat bleibt im Hochformat.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>BILDER, DIE VELMORA LIEST</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora liest Bilder im Format %1 (HEIF umfasst auch die HEIC-Bilder von Smartphones). Eine Datei wird in dem Format gelesen, das ihre ersten Bytes zeigen, gleich was ihr Name sagt; nur wenn diese keines erkennen lassen, entscheidet die Endung des Namens. Von HEIF und AVIF wird das Hauptbild gelesen, von TIFF die erste Seite, von einem animierten GIF oder WebP das erste Einzelbild. Bilder werden zuerst aufgerichtet, so wie die Kamera es festgehalten hat.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>EIN BILD ANPASSEN</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Wählen Sie das Druckformat im Menü „Format“. Das Häkchen zeigt das aktuelle Format. Für ein Format, das nicht aufgeführt ist, wählen Sie Format &gt; Eigenes Format..., wählen die Einheit und geben die beiden Seitenlängen ein.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Wählen Sie die Randfarbe. Klicken Sie auf „Randfarbe festlegen:“, um eine feste Farbe auszuwählen; das Feld neben der Schaltfläche zeigt sie an. Oder schalten Sie „Automatische Randfarbe“ ein: Velmora verwendet dann die häufigste Farbe der äußersten Pixel des Bildes, sofern diese Farbe mindestens den Schwellenwert (in Prozent) dieser Pixel abdeckt, und andernfalls die feste Farbe.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Wählen Sie Datei &gt; Bild anpassen... (Strg+O) und wählen Sie das Bild aus.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Wählen Sie Namen und Ordner der neuen Datei; an einen Namen ohne .jpg oder .jpeg wird .jpg angehängt. Velmora schreibt die Datei, zeigt sie in der Vorschau und fügt der Liste darunter eine Zeile hinzu: den Namen des Bildes, seine alte Breite, Höhe und sein altes Seitenverhältnis, seine neue Breite, Höhe und sein neues Seitenverhältnis sowie, bei automatischer Randfarbe, den Anteil des Randes, den die häufigste Farbe abdeckt.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>Der Tooltip einer Zeile nennt die geschriebene Datei und ihre Druckauflösung in Punkten pro Zoll (dpi) oder sagt, warum das Bild fehlgeschlagen ist. Ein Warnzeichen am Anfang einer Zeile markiert ein Bild unter %1 dpi im gewählten Druckformat: Es hat zu wenige Pixel für einen scharfen Abzug in diesem Format und kann weich wirken. Wählen Sie dafür ein kleineres Druckformat oder ein Bild mit mehr Pixeln.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. Nicht zufrieden mit der Farbe oder dem Format? Ändern Sie sie und klicken Sie auf „Wiederholen“ (oder Datei &gt; Wiederholen, Strg+R): Dasselbe Bild wird erneut in dieselbe Datei geschrieben. Bei automatischer Randfarbe hilft Ihnen die Spalte „Schwellenwert“, einen Schwellenwert für den nächsten Versuch zu wählen.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Bearbeiten &gt; Angepasstes Bild kopieren legt das Bild aus der Vorschau in die Zwischenablage. Bearbeiten &gt; Neues Bild aus Zwischenablage (Strg+V, solange kein Textfeld die Tastatur hat) passt das Bild aus der Zwischenablage auf dieselbe Weise an; seine Zeile heißt temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Nach einem Auftrag, der mindestens ein Bild geschrieben hat, fragt Velmora, ob Sie zum Fotoservice wechseln möchten; „Ja“ öffnet dessen Seite in Ihrem Webbrowser. Setzen Sie ein Häkchen bei „Nicht mehr fragen“, damit die Frage nicht mehr erscheint; Hilfe &gt; Nach jedem Auftrag nach Abzügen fragen holt sie zurück. Wenn Sie fertig sind, laden Sie die neue Datei beim Fotoservice hoch: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>EINEN GANZEN ORDNER ANPASSEN</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Wählen Sie Druckformat und Randfarbe wie oben.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Wählen Sie Datei &gt; Ordner anpassen... (Strg+Umschalt+O) und wählen Sie den Ordner mit den Bildern aus.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Wählen Sie den Zielordner. Er darf nicht der Quellordner sein. Jedes Bild wird dort unter seinem eigenen Namen mit der Endung .jpg gespeichert. Eine gleichnamige Datei, die dort schon liegt, wird ohne Warnung ersetzt.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Wenn zwei Bilder denselben Namen bekämen (urlaub.jpg und urlaub.png werden beide zu urlaub.jpg), behält ihn das erste in alphabetischer Reihenfolge, und jedes weitere erhält den ersten freien Namen aus urlaub-2.jpg, urlaub-3.jpg und so weiter. Alle Namen stehen fest, bevor das erste Bild geschrieben wird, sodass ein Ergebnis nie ein anderes Ergebnis desselben Auftrags ersetzt.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Für jeden Eintrag des Ordners wird eine Zeile aufgeführt, in alphabetischer Reihenfolge; versteckte Einträge (deren Namen mit einem Punkt beginnen) werden ausgelassen. Eine Datei, die kein Bild ist, erhält eine Zeile, die besagt, dass sie sich nicht öffnen ließ. Bei einem großen Ordner wird der Fortschritt angezeigt, und der Vorgang lässt sich abbrechen; die bis dahin fertigen Bilder bleiben erhalten. Doppelklicken Sie auf eine Zeile, um ihr Ergebnis in der Vorschau zu sehen. „Wiederholen“ passt den ganzen Ordner mit den aktuellen Einstellungen erneut an.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Wenn Sie fertig sind, laden Sie die neuen Dateien beim Fotoservice hoch: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>FOTOINFORMATIONEN</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Ein Foto trägt meist eigene Informationen: Datum und Uhrzeit der Aufnahme, die Kamera, oft den Ort (GPS-Koordinaten, eine Stadt) sowie einen Titel, Stichwörter, eine Bildunterschrift oder einen Copyright-Vermerk, die später hinzugefügt wurden. Velmora übernimmt sie in die neue Datei, angepasst an den Rand. Zwei Einträge am Ende des Menüs „Format“ ändern das für jedes Bild, das Sie von nun an anpassen – einzeln, als ganzen Ordner oder mehrere auf einmal – und für „Wiederholen“:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Format &gt; Ort entfernen lässt weg, wo das Foto aufgenommen wurde: die GPS-Informationen und die Ortsfelder (Stadt, Region, Land, Ort) von XMP und IPTC. Datum, Kamera, Titel, Stichwörter und alles Übrige bleiben erhalten.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Format &gt; Alle Fotoinformationen entfernen lässt alles davon weg: die EXIF-, XMP- und IPTC-Informationen. Solange dies aktiviert ist, ist auch „Ort entfernen“ aktiviert und lässt sich nicht ändern, da der Ort mit allem anderen entfällt; deaktivieren Sie „Alle entfernen“, um Ihre eigene Wahl bei „Ort entfernen“ zurückzuerhalten.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>In beiden Fällen bleibt das Farbprofil erhalten, sodass die Farben so gedruckt werden, wie sie aussehen, und ebenso die Auflösung, die das Bild im gewählten Format druckt. Beide Einstellungen bleiben für den nächsten Start von Velmora erhalten.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>MEHRERE BILDER UND DRAG-AND-DROP</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Ziehen Sie Bilder oder einen Ordner auf das Hauptfenster, um sie anzupassen; die Originale bleiben, wo sie sind. Ein einzelnes Bild wird wie mit „Bild anpassen...“ bearbeitet: Velmora fragt nach dem Namen der neuen Datei. Ein einzelner Ordner wird wie mit „Ordner anpassen...“ bearbeitet: Velmora fragt nach dem Zielordner. Mehrere Bilder bilden einen Auftrag, in der Reihenfolge, in der sie kamen, in einen Zielordner Ihrer Wahl, der keines von ihnen enthalten darf; Ergebnisse, die sich einen Namen teilen würden, werden wie oben nummeriert, und „Wiederholen“ passt dieselben Bilder erneut an. Ein Name, der kein Bild ist, oder ein Ordner, der zusammen mit anderem abgelegt wird, wird mit einer Meldung abgelehnt.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>DIE BEFEHLSZEILE</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Bilder und Ordner, die beim Start von Velmora angegeben werden, werden geöffnet, als wären sie auf das Fenster gezogen worden: velmora holiday.jpg, velmora ~/Scans oder velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all und velmora --version antworten, ohne das Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>Der Befehl velmora-fit erledigt dieselbe Arbeit ohne Fenster, für Skripte und für viele Bilder auf einmal, zum Beispiel: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. Er nimmt wie das Fenster entgegen, was Fotolabore verlangen: --quality N speichert das JPEG mit der Qualität N (1 bis 100, Standard 100), --max-size SIZE hält jede Datei unter einer Größe wie 20M, indem die höchste Qualität gewählt wird, bei der die Datei passt, --frame WIDTH fügt an allen vier Seiten einen Rahmen wie 3mm hinzu, --srgb wandelt die Farben in sRGB um, und --min-dpi N verlegt die Warnung vor zu geringer Auflösung auf N dpi. velmora-fit --help listet alle Optionen auf, und man velmora-fit beschreibt sie.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>WAS DAS FOTOLABOR VERLANGT</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Format &gt; In sRGB umwandeln wandelt die Farben jedes Bildes in sRGB um, den Farbraum, aus dem die meisten Fotolabore drucken, und kennzeichnet die Datei entsprechend; ein Bild ohne Farbprofil bleibt, wie es ist. Format &gt; Qualität und Dateigröße... legt die JPEG-Qualität fest (anfangs 100), eine Obergrenze für die Dateigröße jeder Datei (genommen wird die höchste Qualität, bei der die Datei passt; ein Bild, das selbst bei Qualität 50 nicht passt, schlägt fehl und meldet das) und die Druckauflösung, unterhalb derer eine Zeile warnt. Das Feld „Rahmen“ unter der Vorschau fügt an allen vier Seiten des Abzugs einen Rahmen dieser Breite in der Randfarbe hinzu, damit beim Zuschnitt im Labor kein Teil des Bildes verloren geht; er wird in der Einheit gemessen, die im Dialog „Eigenes Format“ gewählt ist. All dies bleibt zwischen den Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>DIESE HILFE</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Hilfe &gt; Hilfe anzeigen (F1) öffnet dieses Fenster oder holt es in den Vordergrund; Esc schließt es. Sie können den Text markieren und kopieren; Änderungen daran werden nicht gespeichert. Solange dieses Fenster im Vordergrund ist, sind die Befehle des Hauptfensters nicht verfügbar: Klicken Sie auf das Hauptfenster, um sie wieder zu verwenden.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SUPPORT</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Fragen, Wünsche und Fehlermeldungen sind im Issue-Tracker des Projekts willkommen. Bitte nennen Sie die Version und die Schritte, mit denen sich das Problem nachvollziehen lässt.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>VERSIONSGESCHICHTE</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2): die erste Veröffentlichung. Standard- und eigene Druckformate, feste oder automatische Randfarbe, einzelne Bilder, ganze Ordner und die Zwischenablage, „Wiederholen“ sowie Einstellungen, die zwischen den Sitzungen erhalten bleiben.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>NUTZUNGSBEDINGUNGEN</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora wird so bereitgestellt, wie es ist, ohne jede Gewährleistung. Sie verwenden es auf eigene Gefahr; bewahren Sie eine Kopie der Bilder auf, die Ihnen wichtig sind. Amazon ist eine Marke von Amazon.com, Inc. oder verbundenen Unternehmen; Velmora wird nicht von Amazon hergestellt oder unterstützt.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>Abgebrochen: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>%n geschrieben</numerusform>
            <numerusform>%n geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n nicht begonnen</numerusform>
            <numerusform>%n nicht begonnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>&amp;Bild anpassen...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>&amp;Ordner anpassen...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Angepasstes Bild ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>&amp;Neues Bild aus Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>&amp;Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>Nach jedem Auftrag nach &amp;Abzügen fragen</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>Eigenes Format %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>&amp;Eigenes Format...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>&amp;Ort entfernen</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Alle &amp;Fotoinformationen entfernen</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>In s&amp;RGB umwandeln</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>&amp;Qualität und Dateigröße...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>Ü&amp;ber Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Qualität und Dateigröße</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Jede Datei begrenzen auf</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG-Qualität:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Warnen unter:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>JPEG-Qualität, 1 bis 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Größte Datei in Megabyte</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Geringste Druckauflösung in Punkten pro Zoll</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>1 bis 100; mit Obergrenze die höchste versuchte</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi im Druckformat</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>Die JPEG-Qualität muss eine ganze Zahl von 1 bis 100 sein.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>Die Obergrenze muss eine Zahl von Megabyte größer als 0 sein, etwa %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>Die geringste Druckauflösung muss eine ganze Zahl von Punkten pro Zoll von 1 bis %1 sein.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Ihre Bilder wurden angepasst. Möchten Sie zu Amazon Prints wechseln?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>Sie werden über Ihren Webbrowser zu Amazon Prints geleitet, wo Sie Ihre angepassten Bilder hochladen können.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>Die bereits begonnenen Bilder werden fertiggestellt…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>Der eingegebene Name erhält die Endung „.jpg“, und eine Datei dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Unter %1 gibt es keinen Ordner.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Geben Sie die Breite des Rahmens in %2 ein, etwa %1; 0 lässt den Rahmen weg.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>Der Rahmen braucht eine Breite von 0 oder mehr.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>Der Rahmen lässt keinen Platz für das Bild.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Ein Rahmen von %1 auf jeder Seite nimmt die gesamte kurze Seite des Abzugs von %2 ein. Wählen Sie einen Rahmen schmaler als %3 oder ein größeres Druckformat.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>Das Bild aus der Zwischenablage konnte zum Anpassen nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>„%1“ ist dieselbe Datei wie das Original „%2“. %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>Der Ordner „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>Unter %1 gibt es weder Datei noch Ordner.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora passt Bilder im Format %1 an sowie Ordner mit solchen Bildern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>„%1“ ist kein Bild, das Velmora öffnen kann.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Bilddatei zum Anpassen auswählen</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Angepasstes Bild speichern unter</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Ordner mit den anzupassenden Bildern auswählen</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Zielordner für die angepassten Bilder auswählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>Der Zielordner ist der Quellordner.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>Das angepasste Bild würde das Original ersetzen.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>Das Bild, unter dem gespeichert werden soll, ist das Bild, das angepasst wird. Wählen Sie einen anderen Namen, damit das Original erhalten bleibt.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>Der Zielordner enthält Bilder, die angepasst werden.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Ein angepasstes Bild würde ein Original ersetzen.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Wählen Sie einen anderen Zielordner, damit das Original erhalten bleibt.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora darf dort keine Dateien anlegen. Wählen Sie einen anderen Zielordner.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora passt jeweils einen Ordner an oder nur einzelne Bilder.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Öffnen Sie den Ordner allein oder die Bilder ohne Ordner.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>Die angepassten Bilder würden zwischen die Originale geschrieben, und Bilder, deren Namen auf „.jpg“ enden, würden ersetzt. Wählen Sie einen anderen Zielordner.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>Das angepasste Bild kann nicht mehr aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Geschrieben in %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi in diesem Druckformat: Unter %2 dpi kann der Abzug weich wirken</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi in diesem Druckformat</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Ein Teil der Fotoinformationen konnte nicht gelesen werden und wurde weggelassen.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>Die Fotoinformationen der Kamera waren zu groß für ein JPEG und wurden weggelassen.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>Die eigenen Notizen des Kameraherstellers waren zu groß für ein JPEG und wurden weggelassen.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>beim Öffnen</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>beim Schreiben</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>vorhanden</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Originalname</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>x alt</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>y alt</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Verhältnis alt</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>x neu</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>y neu</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Verhältnis neu</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Ein Ordner („%1“) steht im Weg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>„%1“ ist eine Datei, wo ein Ordner benötigt wird.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>Der Ordner „%1“ erlaubt keine Änderungen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>„%1“ liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>Der Datenträger mit „%1“ ist voll.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>„%1“ ist ein symbolischer Link, der in eine Schleife führt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>„%1“ ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Dieses System nennt keinen Ordner für die Einstellungen von Programmen.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora speichert seine Einstellungen in „%1“. %2 Änderungen an den Einstellungen in dieser Sitzung sind beim nächsten Mal nicht mehr vorhanden.</translation>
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
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>Eine neue Version dieses Programms, %1, ist jetzt verfügbar. Möchten Sie die Downloadseite in Ihrem Webbrowser öffnen, um sie herunterzuladen?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Beide Seiten müssen größer als null sein</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Klicken Sie auf diesen Link, um Ihre angepassten Bilder bei Amazon hochzuladen:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Randfarbe festlegen:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Automatische Randfarbe</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Vorschau des angepassten Bildes</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Link zu Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Schwellenwert in Prozent</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Angepasste Bilder</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Rahmen in Zoll</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Rahmen in Zentimetern</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Rahmen in Millimetern</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Druckformat: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Randfarbe auswählen</translation>
    </message>
</context>
</TS>
