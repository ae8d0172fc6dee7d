<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 twórcy programu Velmora.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Licencja GNU GPL w wersji 3 lub nowszej.</translation>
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
        <translation>centymetry</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milimetry</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>cale</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Format własny</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>Bok 1 (%1):</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>Bok 2 (%1):</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>Bok 1 (%1)</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Bok 2 (%1)</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>Bok %1 jest pusty. Wpisz długość, na przykład %2.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>Bok %1 nie jest liczbą: „%2”. Wpisz długość, na przykład %3.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>Bok %1 podano w jednostce „%2”, a boki są w jednostce „%3”: wybierz jednostkę %4 albo wpisz wartość w jednostce „%3”.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>Bok %1 musi być większy od zera.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>Nie udało się otworzyć: %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>Nie udało się otworzyć: to nie jest zwykły plik (lecz folder, urządzenie lub potok)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>Nie udało się otworzyć: plik nie jest zdjęciem w formacie, który ten program odczytuje</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>Nie udało się otworzyć: plik nie jest zdjęciem %1</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>Nie udało się otworzyć: zdjęcie %1 jest uszkodzone lub niekompletne</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>Nie udało się otworzyć: plik jest odmianą zdjęcia %1, której ten program nie odczytuje</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>Nie udało się otworzyć: to plik RAW z aparatu; ten program odczytuje zdjęcia w formatach %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Za duże do dopasowania: za mało pamięci</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Nie udało się zapisać: %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>Nie udało się zapisać: %1: %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>Nie udało się zapisać: plik wynikowy %1 jest tym samym plikiem co zdjęcie</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>Nie udało się otworzyć: zdjęcie zniknęło: %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Za duże do dopasowania: %1 x %2 pikseli, ponad limit %3 megapikseli</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Za duże do dopasowania: %1 x %2 pikseli, bok przekracza limit %3 pikseli</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Za duże do dopasowania: plik JPEG ma więcej niż %1 skanów</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Za duże do dopasowania: po dodaniu obramowania zdjęcie miałoby %1 x %2 pikseli, ponad limit %3 pikseli na bok lub %4 megapikseli</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Za duże do dopasowania: plik przekroczyłby limit %1 bajtów nawet przy jakości %2</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Za duże do dopasowania: margines %1 in nie zostawia miejsca na zdjęcie na odbitce o szerokości %2 in</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Za duże do dopasowania: %1</translation>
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
        <translation>cale</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, wydana %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>Informacje o programie Velmora są dostarczane razem z nim: ta pomoc oraz plik README w jego źródłach. Jeśli coś nie działa tak, jak opisano tutaj, zgłoś to w systemie zgłoszeń projektu. Podaj używaną wersję (Edycja &gt; O programie Velmora...) i wypisz kroki, które wywołują problem, aby można go było odtworzyć.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>CO ROBI VELMORA</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Usługa druku zdjęć drukuje na papierze o stałych formatach, takich jak 4x6 czy 5x7 cali. Zdjęcie o innych proporcjach zostaje przycięte i jego część przepada. Velmora dodaje obramowanie po dwóch przeciwległych stronach zdjęcia (u góry i u dołu albo po lewej i po prawej), tak aby miało ono dokładnie proporcje wybranego formatu odbitki. Nic nie zostaje obcięte ani przeskalowane: każdy piksel zdjęcia pozostaje taki, jaki był. Velmora zawsze zapisuje plik JPEG w najwyższej jakości, z profilem kolorów zdjęcia i z rozdzielczością, przy której drukuje się ono w wybranym formacie – gotowy do przesłania do internetowej usługi druku.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>Menu Format oferuje %1 (pierwszy w calach), a Format &gt; Własny... dowolne inne dwa boki w calach, centymetrach lub milimetrach. Obowiązujący format jest pokazany pod podglądem i wraca przy następnym uruchomieniu. Zdjęcie poziome pozostaje poziome, a pionowe – pionowe.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>ZDJĘCIA, KTÓRE VELMORA ODCZYTUJE</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora odczytuje zdjęcia w formatach %1 (HEIF obejmuje zdjęcia HEIC robione telefonami). Plik jest odczytywany w formacie, który wskazują jego pierwsze bajty, niezależnie od tego, co mówi jego nazwa; dopiero gdy nie wskazują żadnego, decyduje rozszerzenie nazwy. Z plików HEIF i AVIF brany jest obraz główny, z TIFF pierwsza strona, z animowanego GIF lub WebP pierwsza klatka. Zdjęcia są najpierw obracane do właściwej orientacji, tak jak zapisał ją aparat.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>DOPASOWANIE JEDNEGO ZDJĘCIA</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Wybierz format odbitki w menu Format. Znacznik wyboru wskazuje obowiązujący format. Jeśli formatu nie ma na liście, wybierz Format &gt; Własny..., wybierz jednostkę i wpisz oba boki.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Wybierz kolor obramowania. Kliknij „Ustaw kolor obramowania:”, aby wybrać stały kolor; pole obok przycisku go pokazuje. Możesz też włączyć „Automatyczny kolor obramowania”: Velmora użyje wtedy najczęstszego koloru skrajnych pikseli zdjęcia, o ile zajmuje on co najmniej tyle procent z nich, ile podano jako Próg, a w przeciwnym razie – koloru stałego.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Wybierz Plik &gt; Dopasuj zdjęcie... (Ctrl+O) i wskaż zdjęcie.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Wybierz nazwę i folder nowego pliku; do nazwy wpisanej bez .jpg lub .jpeg zostanie dodane .jpg. Velmora zapisuje plik, pokazuje go w podglądzie i dodaje wiersz do listy poniżej: nazwę zdjęcia, jego dawną szerokość, wysokość i proporcje, nową szerokość, wysokość i proporcje oraz – przy kolorze automatycznym – udział krawędzi, który zajmuje najczęstszy kolor.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>Podpowiedź wiersza podaje nazwę zapisanego pliku i jego rozdzielczość druku w punktach na cal (dpi) albo wyjaśnia, dlaczego zdjęcia nie udało się dopasować. Znak ostrzegawczy na początku wiersza oznacza zdjęcie poniżej %1 dpi w wybranym formacie odbitki: ma ono za mało pikseli na ostrą odbitkę tej wielkości i może wyglądać nieostro. Wybierz dla niego mniejszy format odbitki albo zdjęcie z większą liczbą pikseli.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. Kolor lub format nie odpowiada? Zmień je i kliknij Ponów (albo Plik &gt; Ponów, Ctrl+R): to samo zdjęcie zostanie przetworzone ponownie do tego samego pliku. Przy kolorze automatycznym kolumna Próg pomaga dobrać próg do następnej próby.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Edycja &gt; Kopiuj dopasowane zdjęcie umieszcza zdjęcie z podglądu w schowku. Edycja &gt; Nowe zdjęcie ze schowka (Ctrl+V, gdy żadne pole tekstowe nie ma fokusu klawiatury) dopasowuje w ten sam sposób zdjęcie ze schowka; jego wiersz nosi nazwę temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Po zadaniu, które zapisało co najmniej jedno zdjęcie, Velmora pyta, czy chcesz przejść do usługi druku; Tak otwiera jej stronę w przeglądarce internetowej. Zaznacz „Nie pytaj ponownie”, aby pytanie więcej się nie pojawiało; Pomoc &gt; Pytaj o odbitki po każdym zadaniu przywraca je. Na koniec prześlij nowy plik do usługi druku: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>DOPASOWANIE CAŁEGO FOLDERU</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Wybierz format odbitki i kolor obramowania jak wyżej.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Wybierz Plik &gt; Dopasuj folder... (Ctrl+Shift+O) i wskaż folder ze zdjęciami.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Wskaż folder docelowy. Nie może to być folder źródłowy. Każde zdjęcie zostanie w nim zapisane pod własną nazwą z rozszerzeniem .jpg. Plik o takiej nazwie, który już tam jest, zostanie zastąpiony bez ostrzeżenia.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Gdy dwa zdjęcia miałyby tę samą nazwę (holiday.jpg i holiday.png dają holiday.jpg), pierwsze w kolejności nazw ją zachowuje, a każde następne dostaje pierwszą wolną nazwę spośród holiday-2.jpg, holiday-3.jpg i tak dalej. Wszystkie nazwy są ustalane przed zapisaniem pierwszego zdjęcia, więc żaden wynik nie zastępuje innego wyniku tego samego zadania.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Każdy element folderu dostaje wiersz na liście, w kolejności nazw; elementy ukryte (których nazwy zaczynają się od kropki) są pomijane. Plik, który nie jest zdjęciem, dostaje wiersz z informacją, że nie udało się go otworzyć. Duży folder pokazuje postęp i można go anulować; zdjęcia gotowe do tej chwili zostają zachowane. Kliknij dwukrotnie wiersz, aby zobaczyć jego wynik w podglądzie. Ponów przetwarza cały folder ponownie z bieżącymi ustawieniami.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Na koniec prześlij nowe pliki do usługi druku: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>INFORMACJE O ZDJĘCIU</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Zdjęcie zwykle zawiera własne informacje: datę i godzinę wykonania, aparat, często miejsce (współrzędne GPS, miasto) oraz dodane później tytuł, słowa kluczowe, opis lub informację o prawach autorskich. Velmora kopiuje je do nowego pliku, poprawione o obramowanie. Dwie pozycje na dole menu Format zmieniają to dla każdego zdjęcia, które od teraz dopasujesz – pojedynczo, całym folderem lub kilka naraz – oraz dla polecenia Ponów:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Format &gt; Usuń lokalizację pomija miejsce wykonania zdjęcia: informacje GPS i pola miejsca (miasto, region, kraj, lokalizacja) w XMP i IPTC. Data, aparat, tytuł, słowa kluczowe i pozostałe informacje zostają.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Format &gt; Usuń wszystkie informacje o zdjęciu pomija je wszystkie: informacje EXIF, XMP i IPTC. Gdy ta pozycja jest zaznaczona, Usuń lokalizację też jest zaznaczona i nie można jej zmienić, ponieważ lokalizacja znika razem z całą resztą; odznacz Usuń wszystkie informacje o zdjęciu, aby odzyskać własny wybór dla Usuń lokalizację.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>W obu przypadkach profil kolorów zostaje, więc kolory drukują się tak, jak wyglądają; zostaje też rozdzielczość, przy której zdjęcie drukuje się w wybranym formacie. Oba wybory są zachowywane do następnego uruchomienia programu Velmora.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>KILKA ZDJĘĆ I PRZECIĄGANIE</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Upuść zdjęcia lub folder na okno główne, aby je dopasować; oryginały zostają na swoim miejscu. Jedno zdjęcie jest przetwarzane jak przez Dopasuj zdjęcie...: Velmora pyta o nazwę nowego pliku. Jeden folder jest przetwarzany jak przez Dopasuj folder...: Velmora pyta o folder docelowy. Kilka zdjęć tworzy jedno zadanie, w kolejności, w jakiej nadeszły, do wybranego folderu docelowego, który nie może zawierać żadnego z nich; wyniki, które miałyby tę samą nazwę, są numerowane jak wyżej, a Ponów przetwarza ponownie te same zdjęcia. Nazwa, która nie jest zdjęciem, albo folder upuszczony razem z czymkolwiek innym zostaje odrzucony z komunikatem.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>WIERSZ POLECEŃ</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Zdjęcia i foldery podane przy uruchomieniu programu Velmora są otwierane tak, jakby upuszczono je na okno: velmora holiday.jpg, velmora ~/Scans albo velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all i velmora --version odpowiadają bez otwierania okna.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>Polecenie velmora-fit wykonuje tę samą pracę bez okna, dla skryptów i dla wielu zdjęć naraz, na przykład: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. Przyjmuje to, czego wymagają laboratoria, tak jak okno: --quality N koduje JPEG z jakością N (od 1 do 100, domyślnie 100), --max-size ROZMIAR utrzymuje każdy plik poniżej rozmiaru takiego jak 20M, wybierając najwyższą jakość, przy której plik się mieści, --frame SZEROKOŚĆ dodaje margines, na przykład 3mm, po wszystkich czterech stronach, --srgb konwertuje kolory do sRGB, a --min-dpi N przesuwa ostrzeżenie o niskiej rozdzielczości na N dpi. velmora-fit --help wymienia wszystkie jego opcje, a man velmora-fit je opisuje.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>CZEGO WYMAGA LABORATORIUM</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Format &gt; Konwertuj do sRGB zamienia kolory każdego zdjęcia na sRGB, przestrzeń barw, z której drukuje większość laboratoriów, i odpowiednio oznacza plik; zdjęcie bez profilu kolorów zostaje bez zmian. Format &gt; Jakość i rozmiar pliku... ustawia jakość JPEG (początkowo 100), limit rozmiaru każdego pliku (wybierana jest najwyższa jakość, przy której plik się mieści; zdjęcie, które nie mieści się nawet przy jakości 50, nie zostaje zapisane, o czym program informuje) oraz rozdzielczość druku, poniżej której wiersz ostrzega. Pole Margines pod podglądem dodaje margines tej szerokości po wszystkich czterech stronach odbitki, w kolorze obramowania, tak aby przycięcie w laboratorium nie odcięło żadnej części zdjęcia; jest on mierzony w jednostce wybranej w oknie formatu własnego. Wszystkie te ustawienia są zachowywane między uruchomieniami.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>TA POMOC</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Pomoc &gt; Pokaż pomoc (F1) otwiera to okno lub przenosi je na wierzch; Escape je zamyka. Tekst można zaznaczać i kopiować; wprowadzone w nim zmiany nie są zachowywane. Gdy to okno jest na wierzchu, polecenia okna głównego są niedostępne: kliknij okno główne, aby znów z nich korzystać.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>WSPARCIE</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Pytania, życzenia i zgłoszenia błędów są mile widziane w systemie zgłoszeń projektu. Podaj wersję i kroki, które odtwarzają problem.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>HISTORIA WERSJI</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2): pierwsze wydanie. Standardowe i własne formaty odbitek, stały lub automatyczny kolor obramowania, pojedyncze zdjęcia, całe foldery i schowek, Ponów oraz ustawienia zachowywane między uruchomieniami.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>WARUNKI UŻYTKOWANIA</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora jest udostępniana w stanie, w jakim jest, bez żadnej gwarancji. Używasz jej na własne ryzyko; zachowaj kopię zdjęć, na których ci zależy. Amazon jest znakiem towarowym firmy Amazon.com, Inc. lub jej podmiotów powiązanych; Velmora nie jest przez nią tworzona ani rekomendowana.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>Anulowano: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>%n zapisane</numerusform>
            <numerusform>%n zapisane</numerusform>
            <numerusform>%n zapisanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n nierozpoczęte</numerusform>
            <numerusform>%n nierozpoczęte</numerusform>
            <numerusform>%n nierozpoczętych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>&amp;Dopasuj zdjęcie...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>Dopasuj &amp;folder...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>Uwzględnij &amp;podfoldery</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>P&amp;onów</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Kopiuj &amp;dopasowane zdjęcie</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>&amp;Nowe zdjęcie ze schowka</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>Pokaż &amp;pomoc</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>&amp;Pytaj o odbitki po każdym zadaniu</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>Własny %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>&amp;Własny...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>Usuń &amp;lokalizację</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Usuń wszystkie &amp;informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>Konwertuj do s&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>&amp;Jakość i rozmiar pliku...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>&amp;O programie Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Jakość i rozmiar pliku</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Ogranicz każdy plik do</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Jakość JPEG:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Ostrzegaj poniżej:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>Jakość JPEG, od 1 do 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Największy rozmiar pliku w megabajtach</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Najmniejsza rozdzielczość druku w punktach na cal</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>Od 1 do 100; z limitem – najwyższa próbowana</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi w formacie odbitki</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>Jakość JPEG musi być liczbą całkowitą od 1 do 100.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>Limit rozmiaru musi być liczbą megabajtów większą od 0, na przykład %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>Najmniejsza rozdzielczość druku musi być liczbą całkowitą punktów na cal od 1 do %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Twoje zdjęcia zostały dopasowane. Czy chcesz przejść do Amazon Prints?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>Amazon Prints otworzy się w przeglądarce internetowej, aby można było przesłać dopasowane zdjęcia.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>Kończenie już rozpoczętych zdjęć…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>Wpisana nazwa otrzymuje rozszerzenie „.jpg”, a plik o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>W lokalizacji %1 nie ma folderu.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Wpisz szerokość marginesu (%2), na przykład %1; 0 oznacza brak marginesu.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>Margines musi mieć szerokość 0 lub większą.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>Margines nie zostawia miejsca na zdjęcie.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Margines %1 z każdej strony zajmuje cały krótszy bok odbitki, wynoszący %2. Wybierz margines węższy niż %3 albo większy format odbitki.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>Nie udało się zapisać zdjęcia ze schowka do dopasowania.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>„%1” to ten sam plik co oryginał „%2”. %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać folderu „%1”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>Nie można zapisywać w folderze „%1”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>Nie można znaleźć folderu „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>Nie można znaleźć „%1”.</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>W lokalizacji %1 nie ma pliku ani folderu.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora dopasowuje zdjęcia w formatach %1 oraz foldery z nimi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>„%1” nie jest zdjęciem, które Velmora potrafi otworzyć.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Wybierz plik zdjęcia do dopasowania</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Zapisz dopasowane zdjęcie jako</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Wybierz folder ze zdjęciami źródłowymi do dopasowania</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Wybierz folder docelowy dla dopasowanych zdjęć</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>Folder docelowy jest folderem źródłowym.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>Dopasowane zdjęcie zastąpiłoby oryginał.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>Zdjęcie wybrane do zapisu jest zdjęciem, które jest dopasowywane. Wybierz inną nazwę, aby oryginał został zachowany.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>Folder docelowy zawiera dopasowywane zdjęcia.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Dopasowane zdjęcie zastąpiłoby oryginał.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Wybierz inny folder docelowy, aby oryginał został zachowany.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora nie może tworzyć tam plików. Wybierz inny folder docelowy.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora dopasowuje jeden folder naraz albo same zdjęcia.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Otwórz sam folder albo same zdjęcia, bez żadnego folderu.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>Dopasowane zdjęcia zostałyby zapisane wśród oryginałów, a zdjęcia o nazwach kończących się na „.jpg” zostałyby zastąpione. Wybierz inny folder docelowy.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>Nie można już odczytać dopasowanego zdjęcia z lokalizacji %1.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Zapisano w pliku %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi w tym formacie odbitki: poniżej %2 dpi odbitka może wyglądać nieostro</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi w tym formacie odbitki</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Części informacji o zdjęciu nie udało się odczytać, więc ją pominięto.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>Informacje o zdjęciu z aparatu były za duże dla pliku JPEG i zostały pominięte.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>Własne notatki producenta aparatu były za duże dla pliku JPEG i zostały pominięte.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Pozostawiono bez zmian: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>otwarcia</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duże</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>zapisu</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>istnieje</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Nazwa oryginału</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>Stare x</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>Stare y</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Stare proporcje</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>Nowe x</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>Nowe y</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Nowe proporcje</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Na drodze stoi folder „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>„%1” jest plikiem, a potrzebny jest folder.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>Folder „%1” nie pozwala na zmiany.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>„%1” znajduje się na dysku tylko do odczytu.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>Dysk, na którym znajduje się „%1”, jest pełny.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>„%1” jest dowiązaniem symbolicznym, które prowadzi w kółko.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>„%1” nie jest ani plikiem, ani folderem.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Ten system nie wskazuje folderu na ustawienia programów.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora przechowuje ustawienia w „%1”. %2 Zmiany ustawień wprowadzone w tej sesji nie będą dostępne następnym razem.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>Dostępna jest nowa wersja tego programu, %1. Czy otworzyć stronę pobierania w przeglądarce internetowej, aby ją pobrać?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Oba wymiary muszą być większe od zera</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Kliknij ten link, aby przejść do Amazon i przesłać dopasowane zdjęcia:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Margines:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Ustaw kolor obramowania:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Automatyczny kolor obramowania</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Próg:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Podgląd dopasowanego zdjęcia</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Link do Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Kolor obramowania</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Próg w procentach</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Dopasowane zdjęcia</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Margines w calach</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Margines w centymetrach</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Margines w milimetrach</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Format odbitki: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Wybierz kolor obramowania</translation>
    </message>
</context>
</TS>
