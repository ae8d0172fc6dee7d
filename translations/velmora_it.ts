<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 gli sviluppatori di Velmora.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Distribuito con licenza GNU GPL, versione 3 o successiva.</translation>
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
        <translation>centimetri</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimetri</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>Lato 1 (%1):</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>Lato 2 (%1):</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>Lato 1 in %1</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Lato 2 in %1</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>Il lato %1 è vuoto. Digita una lunghezza come %2.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>Il lato %1 non è un numero: «%2». Digita una lunghezza come %3.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>Il lato %1 è in %2, ma i lati sono in %3: scegli %4 come unità oppure digita %3.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>Il lato %1 deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>Impossibile aprire: %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>Impossibile aprire: non è un file normale (è una cartella, un dispositivo o una pipe)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>Impossibile aprire: il file non è una foto in un formato che questo programma legge</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>Impossibile aprire: il file non è una foto %1</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>Impossibile aprire: la foto %1 è danneggiata o troncata</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>Impossibile aprire: il file è un tipo di foto %1 che questo programma non legge</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>Impossibile aprire: è un file RAW della fotocamera; questo programma legge %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Troppo grande per adattarla: memoria insufficiente</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>Impossibile scrivere: %1: %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>Impossibile scrivere: il file di destinazione %1 è la foto stessa</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>Impossibile aprire: la foto non c&apos;è più: %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Troppo grande per adattarla: %1 x %2 pixel, oltre il limite di %3 megapixel</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Troppo grande per adattarla: %1 x %2 pixel, un lato oltre il limite di %3 pixel</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Troppo grande per adattarla: il JPEG ha più di %1 scansioni</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Troppo grande per adattarla: con il bordo, la foto sarebbe di %1 x %2 pixel, oltre il limite di %3 pixel per lato o %4 megapixel</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Troppo grande per adattarla: il file supererebbe il limite di %1 byte anche con qualità %2</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Troppo grande per adattarla: una cornice di %1 in non lascia spazio per la foto in una stampa larga %2 in</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Troppo grande per adattarla: %1</translation>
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
        <translation>pollici</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, rilasciato il %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>Le informazioni su Velmora accompagnano il programma: questa guida e il file README del suo codice sorgente. Se qualcosa non funziona come descritto qui, segnalalo nel sistema di segnalazione dei problemi del progetto. Indica la versione che usi (Modifica &gt; Informazioni su Velmora...) ed elenca i passaggi che causano il problema, in modo che si possa riprodurre.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>COSA FA VELMORA</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Un servizio di stampa fotografica stampa su carta di formati fissi, come 4x6 o 5x7 pollici. Una foto di proporzioni diverse viene ritagliata per adattarla, e una parte va persa. Velmora aggiunge un bordo su due lati opposti della foto (sopra e sotto, oppure a sinistra e a destra) in modo che abbia esattamente le proporzioni del formato di stampa scelto. Niente viene tagliato e niente viene ridimensionato: ogni pixel della foto resta com&apos;è. Velmora scrive sempre un JPEG alla massima qualità, con il profilo colore della foto e una risoluzione che la stampa al formato scelto, pronto da caricare sul servizio di stampa online.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>Il menu Formato offre %1 (il primo in pollici), e Formato &gt; Personalizzato... qualsiasi altra coppia di lati in pollici, centimetri o millimetri. Il formato in uso è indicato sotto l&apos;anteprima e viene ripristinato all&apos;avvio successivo. Una foto orizzontale resta orizzontale e una verticale resta verticale.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>FOTO CHE VELMORA LEGGE</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora legge foto %1 (HEIF comprende le foto HEIC scattate dagli smartphone). Un file viene letto nel formato indicato dai suoi primi byte, qualunque cosa dica il nome; solo quando non ne indicano nessuno decide l&apos;estensione del nome. Di HEIF e AVIF si usa l&apos;immagine principale, di TIFF la prima pagina, di una GIF o WebP animata il primo fotogramma. Le foto vengono prima raddrizzate, come le ha registrate la fotocamera.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>ADATTARE UN&apos;IMMAGINE</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Scegli il formato di stampa nel menu Formato. Il segno di spunta indica il formato in uso. Per un formato che non è in elenco, scegli Formato &gt; Personalizzato..., scegli l&apos;unità e inserisci i due lati.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Scegli il colore del bordo. Fai clic su «Scegli colore del bordo:» per impostare un colore fisso; il riquadro accanto al pulsante lo mostra. Oppure attiva «Colore del bordo automatico»: Velmora usa allora il colore più frequente tra i pixel più esterni della foto, purché quel colore ne copra almeno la percentuale indicata in Soglia, e altrimenti il colore fisso.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Scegli File &gt; Adatta immagine... (Ctrl+O) e seleziona la foto.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Scegli il nome e la cartella del nuovo file; a un nome digitato senza .jpg o .jpeg viene aggiunto .jpg. Velmora lo scrive, lo mostra nell&apos;anteprima e aggiunge una riga all&apos;elenco sottostante: il nome della foto, la larghezza, l&apos;altezza e le proporzioni precedenti, la nuova larghezza, altezza e proporzioni e, con il colore automatico, la parte del bordo coperta dal colore più frequente.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>Il suggerimento di una riga indica il file scritto e la sua risoluzione di stampa in punti per pollice (dpi), oppure spiega perché la foto non è riuscita. Un segnale di avviso all&apos;inizio di una riga indica una foto sotto i %1 dpi al formato di stampa scelto: ha troppo pochi pixel per una stampa nitida di quel formato e potrebbe risultare poco definita. Scegli per essa un formato di stampa più piccolo, oppure una foto con più pixel.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. Il colore o il formato non ti convincono? Cambiali e fai clic su Ripeti (oppure File &gt; Ripeti, Ctrl+R): la stessa foto viene elaborata di nuovo nello stesso file. Con il colore automatico, la colonna Soglia ti aiuta a scegliere una soglia per il tentativo successivo.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Modifica &gt; Copia immagine adattata mette negli appunti la foto dell&apos;anteprima. Modifica &gt; Nuova immagine dagli appunti (Ctrl+V, quando nessun campo di testo ha la tastiera) adatta allo stesso modo la foto presente negli appunti; la sua riga si chiama temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Dopo un lavoro che ha scritto almeno una foto, Velmora chiede se vuoi andare al servizio di stampa; Sì apre la sua pagina nel browser web. Spunta «Non chiedere più» per non ricevere più la domanda; Aiuto &gt; Chiedi delle stampe dopo ogni lavoro la riattiva. Quando hai finito, carica il nuovo file sul servizio di stampa: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>ADATTARE UN&apos;INTERA CARTELLA</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Scegli il formato di stampa e il colore del bordo come sopra.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Scegli File &gt; Adatta cartella... (Ctrl+Shift+O) e seleziona la cartella che contiene le foto.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Seleziona la cartella di destinazione. Non deve essere la cartella di origine. Ogni foto viene scritta lì con il proprio nome terminante in .jpg. Un file con quel nome già presente viene sostituito senza avviso.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Quando due foto riceverebbero lo stesso nome (vacanze.jpg e vacanze.png diventano entrambe vacanze.jpg), la prima in ordine alfabetico lo mantiene e ciascuna delle successive riceve il primo nome libero tra vacanze-2.jpg, vacanze-3.jpg e così via. Tutti i nomi vengono decisi prima di scrivere la prima foto, quindi un risultato non sostituisce mai un altro risultato dello stesso lavoro.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Viene elencata una riga per ogni elemento della cartella, in ordine alfabetico; gli elementi nascosti (il cui nome inizia con un punto) vengono esclusi. Un file che non è una foto riceve una riga che indica che non è stato possibile aprirlo. Una cartella grande mostra il proprio avanzamento e può essere annullata; le foto completate fino a quel momento vengono conservate. Fai doppio clic su una riga per vederne il risultato nell&apos;anteprima. Ripeti elabora di nuovo l&apos;intera cartella con le impostazioni attuali.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Quando hai finito, carica i nuovi file sul servizio di stampa: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>INFORMAZIONI SULLA FOTO</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Una foto di solito contiene informazioni proprie: la data e l&apos;ora dello scatto, la fotocamera, spesso il luogo (coordinate GPS, una città), e un titolo, parole chiave, una didascalia o una nota di copyright aggiunti in seguito. Velmora le copia nel nuovo file, corrette per tenere conto del bordo. Due voci in fondo al menu Formato cambiano questo comportamento per ogni foto che adatterai d&apos;ora in poi, una alla volta, un&apos;intera cartella o più foto insieme, e per Ripeti:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Formato &gt; Rimuovi posizione esclude il luogo in cui è stata scattata la foto: le informazioni GPS e i campi del luogo (città, regione, paese, posizione) di XMP e IPTC. La data, la fotocamera, il titolo, le parole chiave e il resto rimangono.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Formato &gt; Rimuovi tutte le informazioni sulla foto le esclude tutte: le informazioni EXIF, XMP e IPTC. Finché è selezionata, anche Rimuovi posizione è selezionata e non può essere cambiata, poiché la posizione se ne va con tutto il resto; deseleziona Rimuovi tutte le informazioni per ritrovare la tua scelta per Rimuovi posizione.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>In entrambi i casi il profilo colore rimane, così i colori vengono stampati come appaiono, e rimane anche la risoluzione che stampa la foto al formato scelto. Entrambe le scelte vengono conservate per il prossimo avvio di Velmora.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>PIÙ FOTO E TRASCINAMENTO</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Trascina foto o una cartella sulla finestra principale per adattarle; gli originali restano dove sono. Una sola foto viene elaborata come con Adatta immagine...: Velmora chiede il nome del nuovo file. Una sola cartella viene elaborata come con Adatta cartella...: Velmora chiede la cartella di destinazione. Più foto formano un unico lavoro, nell&apos;ordine in cui sono arrivate, verso una cartella di destinazione scelta da te, che non deve contenerne nessuna; i risultati che avrebbero lo stesso nome vengono numerati come sopra, e Ripeti elabora di nuovo le stesse foto. Un nome che non è una foto, o una cartella trascinata insieme a qualsiasi altra cosa, viene rifiutato con un messaggio.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>LA RIGA DI COMANDO</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Le foto e le cartelle indicate all&apos;avvio di Velmora vengono aperte come se fossero state trascinate sulla finestra: velmora vacanze.jpg, velmora ~/Scansioni oppure velmora spiaggia.jpg dune.png mare.gif. velmora --help, velmora --help-all e velmora --version rispondono senza aprire la finestra.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>Il comando velmora-fit fa lo stesso lavoro senza finestra, per gli script e per molte foto alla volta, per esempio: velmora-fit -s 5x7 vacanze.jpg -o vacanze-5x7.jpg. Accetta ciò che chiedono i laboratori, come la finestra: --quality N codifica il JPEG con qualità N (da 1 a 100, 100 come impostazione predefinita), --max-size DIMENSIONE mantiene ogni file sotto una dimensione come 20M scegliendo la qualità più alta il cui file rientra nel limite, --frame LARGHEZZA aggiunge un margine come 3mm su tutti e quattro i lati, --srgb converte i colori in sRGB e --min-dpi N sposta l&apos;avviso di bassa risoluzione a N dpi. velmora-fit --help elenca tutte le sue opzioni e man velmora-fit le descrive.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>COSA CHIEDE IL LABORATORIO</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Formato &gt; Converti in sRGB converte i colori di ogni foto in sRGB, lo spazio colore da cui stampa la maggior parte dei laboratori, e lo indica nel file; una foto senza profilo colore resta com&apos;è. Formato &gt; Qualità e dimensione del file... imposta la qualità JPEG (100 all&apos;inizio), un limite alla dimensione di ogni file (si sceglie la qualità più alta il cui file rientra nel limite; una foto che non rientra nemmeno con qualità 50 non riesce e lo segnala) e la risoluzione di stampa sotto la quale una riga mostra un avviso. Il campo Cornice sotto l&apos;anteprima aggiunge un margine di quella larghezza su tutti e quattro i lati della stampa, nel colore del bordo, così che la rifilatura del laboratorio non tagli nessuna parte della foto; si misura nell&apos;unità scelta nella finestra del formato personalizzato. Tutte queste impostazioni vengono conservate tra una sessione e l&apos;altra.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>QUESTA GUIDA</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Aiuto &gt; Mostra guida (F1) apre questa finestra o la porta in primo piano; Esc la chiude. Puoi selezionare e copiare il testo; le modifiche che vi apporti non vengono conservate. Finché questa finestra è in primo piano, i comandi della finestra principale non sono disponibili: fai clic sulla finestra principale per usarli di nuovo.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASSISTENZA</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Domande, richieste e segnalazioni di errori sono benvenute nel sistema di segnalazione dei problemi del progetto. Indica la versione e i passaggi che riproducono il problema.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>CRONOLOGIA DELLE VERSIONI</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2): la prima versione. Formati di stampa standard e personalizzati, colore del bordo fisso o automatico, singole foto, intere cartelle e appunti, Ripeti, e impostazioni conservate tra una sessione e l&apos;altra.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>CONDIZIONI D&apos;USO</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora viene fornito così com&apos;è, senza alcuna garanzia. Lo usi a tuo rischio; conserva una copia delle foto a cui tieni. Amazon è un marchio di Amazon.com, Inc. o delle sue affiliate; Velmora non è realizzato né approvato da essa.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>Annullato: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>%n scritta</numerusform>
            <numerusform>%n scritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscita</numerusform>
            <numerusform>%n non riuscite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltata</numerusform>
            <numerusform>%n saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n non iniziata</numerusform>
            <numerusform>%n non iniziate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>&amp;Adatta immagine...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>Adatta &amp;cartella...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>Includi &amp;sottocartelle</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Copia immagine a&amp;dattata</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>&amp;Nuova immagine dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Fo&amp;rmato</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>Mostra &amp;guida</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>&amp;Chiedi delle stampe dopo ogni lavoro</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>Personalizzato %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>&amp;Personalizzato...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>Rimuovi pos&amp;izione</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Rimuovi tutte le in&amp;formazioni sulla foto</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>Converti in s&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>&amp;Qualità e dimensione del file...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>Inf&amp;ormazioni su Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Qualità e dimensione del file</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Limita ogni file a</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Qualità JPEG:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Avvisa sotto:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>Qualità JPEG, da 1 a 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Dimensione massima del file in megabyte</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Risoluzione di stampa minima in punti per pollice</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>Da 1 a 100; con un limite, la più alta provata</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi al formato di stampa</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>La qualità JPEG deve essere un numero intero da 1 a 100.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>Il limite di dimensione deve essere un numero di megabyte maggiore di 0, come %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>La risoluzione di stampa minima deve essere un numero intero di punti per pollice da 1 a %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Le tue immagini sono state adattate. Vuoi andare su Amazon Prints?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>Amazon Prints verrà aperto nel browser web, così potrai caricare le immagini adattate.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Non chiedere più</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>Completamento delle foto già iniziate…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>Al nome digitato viene aggiunta l&apos;estensione «.jpg», e un file con quel nome esiste già.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Non c&apos;è nessuna cartella in %1.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Digita la larghezza della cornice in %2, come %1; 0 esclude la cornice.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>La cornice richiede una larghezza di 0 o più.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>La cornice non lascia spazio per la foto.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Una cornice di %1 per lato occupa tutto il lato corto della stampa, di %2. Scegli una cornice più stretta di %3 oppure un formato di stampa più grande.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>Non è stato possibile salvare la foto degli appunti per adattarla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>«%1» è lo stesso file dell&apos;originale «%2». %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere la cartella «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>Impossibile trovare la cartella «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>Impossibile trovare «%1».</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>Non c&apos;è nessun file né cartella in %1.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora adatta foto %1 e cartelle che le contengono.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>«%1» non è una foto che Velmora può aprire.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Seleziona un file immagine da adattare</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Salva l&apos;immagine adattata come</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Seleziona la cartella con le immagini di origine da adattare</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Seleziona la cartella di destinazione per le immagini adattate</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>La cartella di destinazione è la cartella di origine.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>La foto adattata sostituirebbe l&apos;originale.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>La foto scelta per il salvataggio è la foto che si sta adattando. Scegli un altro nome, così l&apos;originale viene conservato.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>La cartella di destinazione contiene foto che si stanno adattando.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Una foto adattata sostituirebbe un originale.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Scegli un&apos;altra cartella di destinazione, così l&apos;originale viene conservato.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora non può creare file lì. Scegli un&apos;altra cartella di destinazione.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora adatta una cartella alla volta, oppure solo foto.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Apri la cartella da sola, oppure le foto senza alcuna cartella.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>Le foto adattate verrebbero scritte tra gli originali, e le foto il cui nome termina con «.jpg» verrebbero sostituite. Scegli un&apos;altra cartella di destinazione.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>La foto adattata non si può più leggere da %1.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Scritta in %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi a questo formato di stampa: sotto i %2 dpi, la stampa potrebbe risultare poco definita</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi a questo formato di stampa</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Alcune informazioni sulla foto non erano leggibili e sono state escluse.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>Le informazioni sulla foto della fotocamera erano troppo grandi per un JPEG e sono state escluse.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>Le note proprie del produttore della fotocamera erano troppo grandi per un JPEG e sono state escluse.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Lasciata com&apos;era: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>all&apos;apertura</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>in scrittura</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltata</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>esiste già</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Nome originale</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>Largh. prec.</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>Alt. prec.</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Proporz. prec.</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>Nuova largh.</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>Nuova alt.</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Nuove proporz.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Una cartella, «%1», è d&apos;intralcio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>«%1» è un file, dove serve una cartella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>La cartella «%1» non consente modifiche.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>«%1» si trova su un disco di sola lettura.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>Il disco che contiene «%1» è pieno.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>«%1» è un collegamento simbolico che gira in tondo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>«%1» non è né un file né una cartella.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Non è stato possibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Questo sistema non indica alcuna cartella per le impostazioni dei programmi.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora conserva le impostazioni in «%1». %2 Le modifiche apportate alle impostazioni in questa sessione non ci saranno la prossima volta.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>È disponibile una nuova versione di questo programma, %1. Vuoi che il browser web apra la pagina di download per scaricarla?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Entrambe le dimensioni devono essere maggiori di zero</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Fai clic su questo collegamento per andare su Amazon e caricare le immagini adattate:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Cornice:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Scegli colore del bordo:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Colore del bordo automatico</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Soglia:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Anteprima della foto adattata</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Collegamento ad Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Soglia in percentuale</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Foto adattate</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Cornice in pollici</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Cornice in centimetri</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Cornice in millimetri</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Formato di stampa: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Seleziona il colore del bordo</translation>
    </message>
</context>
</TS>
