<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 les développeurs de Velmora.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Distribué sous licence GNU GPL, version 3 ou ultérieure.</translation>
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
        <translation>centimètres</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>Côté 1 (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>Côté 2 (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>Côté 1 en %1</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Côté 2 en %1</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>Le côté %1 est vide. Saisissez une longueur, par exemple %2.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>Le côté %1 n&apos;est pas un nombre&#xa0;: «&#xa0;%2&#xa0;». Saisissez une longueur, par exemple %3.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>Le côté %1 est en %2, mais les côtés sont en %3&#xa0;: choisissez %4 comme unité, ou saisissez %3.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>Le côté %1 doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>Impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>Impossible d&apos;ouvrir : ce n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>Impossible d&apos;ouvrir : le fichier n&apos;est pas une photo dans un format que ce programme lit</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>Impossible d&apos;ouvrir : le fichier n&apos;est pas une photo %1</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>Impossible d&apos;ouvrir : la photo %1 est endommagée ou tronquée</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>Impossible d&apos;ouvrir : le fichier est un type de photo %1 que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>Impossible d&apos;ouvrir : un fichier brut d&apos;appareil photo (RAW) ; ce programme lit %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Trop grande pour être ajustée : mémoire insuffisante</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Impossible d&apos;enregistrer : %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>Impossible d&apos;enregistrer : %1 : %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>Impossible d&apos;enregistrer : le fichier de sortie %1 est la photo elle-même</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>Impossible d&apos;ouvrir : la photo a disparu : %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Trop grande pour être ajustée : %1 x %2 pixels, au-delà de la limite de %3 mégapixels</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Trop grande pour être ajustée : %1 x %2 pixels, un côté au-delà de la limite de %3 pixels</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Trop grande pour être ajustée : le JPEG a plus de %1 passes</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Trop grande pour être ajustée : avec la bordure, la photo ferait %1 x %2 pixels, au-delà de la limite de %3 pixels par côté ou de %4 mégapixels</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Trop grande pour être ajustée : le fichier dépasserait la limite de %1 octets même en qualité %2</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Trop grande pour être ajustée : un cadre de %1 pouces ne laisse pas de place pour la photo sur un tirage de %2 pouces de large</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Trop grande pour être ajustée : %1</translation>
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
        <translation>pouces</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, publié le %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>Les informations sur Velmora sont fournies avec le programme&#xa0;: cette aide et le fichier README de ses sources. Si quelque chose ne fonctionne pas comme décrit ici, merci de le signaler sur le gestionnaire de tickets du projet. Indiquez la version que vous utilisez (Édition &gt; À propos de Velmora...) et les étapes qui provoquent le problème, afin qu&apos;il puisse être reproduit.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>CE QUE FAIT VELMORA</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Un service de tirage photo imprime sur du papier de formats fixes, comme 4x6 ou 5x7 pouces. Une photo d&apos;autres proportions est recadrée pour tenir, et une partie en est perdue. Velmora ajoute une bordure sur deux côtés opposés de la photo (en haut et en bas, ou à gauche et à droite) pour qu&apos;elle ait exactement les proportions du format de tirage choisi. Rien n&apos;est coupé et rien n&apos;est mis à l&apos;échelle&#xa0;: chaque pixel de la photo est conservé tel quel. Velmora enregistre toujours un JPEG de la plus haute qualité, avec le profil colorimétrique de la photo et une résolution qui l&apos;imprime au format choisi, prêt à être envoyé au service de tirage en ligne.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>Le menu Format propose %1 (les premiers en pouces), et Format &gt; Format personnalisé... deux autres côtés quelconques en pouces, centimètres ou millimètres. Le format en vigueur est affiché sous l&apos;aperçu et revient au démarrage suivant. Une photo en paysage reste en paysage et une photo en portrait reste en portrait.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>PHOTOS QUE VELMORA LIT</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora lit les photos aux formats %1 (HEIF comprend les photos HEIC prises par les téléphones). Un fichier est lu dans le format qu&apos;indiquent ses premiers octets, quel que soit son nom&#x202f;; ce n&apos;est que lorsqu&apos;ils n&apos;en indiquent aucun que l&apos;extension de son nom décide. HEIF et AVIF donnent leur image principale, TIFF sa première page, un GIF ou WebP animé sa première image. Les photos sont d&apos;abord redressées, comme l&apos;appareil l&apos;a enregistré.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>AJUSTER UNE PHOTO</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Choisissez le format de tirage dans le menu Format. La coche indique le format en vigueur. Pour un format qui n&apos;est pas dans la liste, choisissez Format &gt; Format personnalisé..., choisissez l&apos;unité et saisissez les deux côtés.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Choisissez la couleur de bordure. Cliquez sur «&#xa0;Couleur de bordure&#xa0;:&#xa0;» pour choisir une couleur fixe&#x202f;; la case à côté du bouton l&apos;affiche. Ou activez «&#xa0;Couleur de bordure automatique&#xa0;»&#xa0;: Velmora utilise alors la couleur la plus fréquente des pixels les plus extérieurs de la photo, à condition que cette couleur en couvre au moins le pourcentage indiqué par le seuil, et la couleur fixe sinon.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Choisissez Fichier &gt; Ajuster une photo... (Ctrl+O) et sélectionnez la photo.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Choisissez le nom et le dossier du nouveau fichier&#x202f;; un nom saisi sans .jpg ni .jpeg reçoit l&apos;extension .jpg. Velmora l&apos;enregistre, l&apos;affiche dans l&apos;aperçu et ajoute une ligne à la liste en dessous&#xa0;: le nom de la photo, ses anciennes largeur, hauteur et proportions, ses nouvelles largeur, hauteur et proportions et, avec la couleur automatique, la part du bord couverte par la couleur la plus fréquente.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>L&apos;info-bulle d&apos;une ligne indique le fichier enregistré et sa résolution d&apos;impression en points par pouce (dpi), ou explique pourquoi la photo a échoué. Un signe d&apos;avertissement au début d&apos;une ligne signale une photo sous %1 dpi au format de tirage choisi&#xa0;: elle a trop peu de pixels pour un tirage net de ce format et peut paraître floue. Choisissez pour elle un format de tirage plus petit, ou une photo comportant plus de pixels.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. La couleur ou le format ne vous conviennent pas&#x202f;? Modifiez-les et cliquez sur Refaire (ou Fichier &gt; Refaire, Ctrl+R)&#xa0;: la même photo est traitée à nouveau dans le même fichier. Avec la couleur automatique, la colonne Seuil vous aide à choisir un seuil pour l&apos;essai suivant.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Édition &gt; Copier la photo ajustée place la photo de l&apos;aperçu dans le presse-papiers. Édition &gt; Nouvelle photo depuis le presse-papiers (Ctrl+V, tant qu&apos;aucun champ de texte n&apos;a le clavier) ajuste de la même façon la photo du presse-papiers&#x202f;; sa ligne porte le nom temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Après une tâche qui a enregistré au moins une photo, Velmora vous demande si vous voulez aller sur le service de tirage&#x202f;; Oui ouvre sa page dans votre navigateur web. Cochez «&#xa0;Ne plus demander&#xa0;» pour ne plus voir la question&#x202f;; Aide &gt; Proposer les tirages après chaque tâche la fait revenir. Quand vous avez terminé, envoyez le nouveau fichier au service de tirage&#xa0;: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>AJUSTER UN DOSSIER ENTIER</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Choisissez le format de tirage et la couleur de bordure comme ci-dessus.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Choisissez Fichier &gt; Ajuster un dossier... (Ctrl+Maj+O) et sélectionnez le dossier qui contient les photos.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Sélectionnez le dossier de destination. Il ne doit pas être le dossier source. Chaque photo y est enregistrée sous son propre nom, avec l&apos;extension .jpg. Un fichier de ce nom qui s&apos;y trouve déjà est remplacé sans avertissement.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Lorsque deux photos recevraient le même nom (vacances.jpg et vacances.png deviennent toutes deux vacances.jpg), la première dans l&apos;ordre alphabétique le garde et chacune des suivantes reçoit le premier nom libre parmi vacances-2.jpg, vacances-3.jpg et ainsi de suite. Tous les noms sont fixés avant que la première photo soit enregistrée, de sorte qu&apos;un résultat ne remplace jamais un autre résultat de la même tâche.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Une ligne est affichée pour chaque élément du dossier, dans l&apos;ordre alphabétique&#x202f;; les éléments cachés (dont le nom commence par un point) sont ignorés. Un fichier qui n&apos;est pas une photo reçoit une ligne indiquant qu&apos;il n&apos;a pas pu être ouvert. Un grand dossier affiche sa progression et peut être annulé&#x202f;; les photos déjà terminées sont conservées. Double-cliquez sur une ligne pour voir son résultat dans l&apos;aperçu. Refaire traite à nouveau tout le dossier avec les réglages actuels.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Quand vous avez terminé, envoyez les nouveaux fichiers au service de tirage&#xa0;: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>INFORMATIONS DE LA PHOTO</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Une photo contient généralement ses propres informations&#xa0;: la date et l&apos;heure de la prise de vue, l&apos;appareil, souvent le lieu (coordonnées GPS, une ville), et un titre, des mots-clés, une légende ou une mention de copyright ajoutés par la suite. Velmora les copie dans le nouveau fichier, corrigées pour tenir compte de la bordure. Deux éléments au bas du menu Format changent cela pour chaque photo que vous ajustez désormais, une par une, un dossier entier ou plusieurs à la fois, ainsi que pour Refaire&#xa0;:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Format &gt; Supprimer le lieu omet l&apos;endroit où la photo a été prise&#xa0;: les informations GPS et les champs de lieu (ville, région, pays, lieu) de XMP et IPTC. La date, l&apos;appareil, le titre, les mots-clés et le reste sont conservés.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Format &gt; Supprimer toutes les informations de la photo les omet toutes&#xa0;: les informations EXIF, XMP et IPTC. Tant que cette option est cochée, Supprimer le lieu est coché aussi et ne peut pas être modifié, puisque le lieu disparaît avec tout le reste&#x202f;; décochez Supprimer toutes les informations pour retrouver votre propre choix pour Supprimer le lieu.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>Dans les deux cas, le profil colorimétrique est conservé, pour que les couleurs s&apos;impriment telles qu&apos;elles apparaissent, de même que la résolution qui imprime la photo au format choisi. Les deux choix sont conservés pour le prochain démarrage de Velmora.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>PLUSIEURS PHOTOS ET GLISSER-DÉPOSER</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Déposez des photos ou un dossier sur la fenêtre principale pour les ajuster&#x202f;; les originaux restent où ils sont. Une seule photo est traitée comme avec Ajuster une photo...&#xa0;: Velmora demande le nom du nouveau fichier. Un seul dossier est traité comme avec Ajuster un dossier...&#xa0;: Velmora demande le dossier de destination. Plusieurs photos forment une seule tâche, dans l&apos;ordre où elles sont arrivées, vers un dossier de destination de votre choix, qui ne doit contenir aucune d&apos;entre elles&#x202f;; les résultats qui partageraient un nom sont numérotés comme ci-dessus, et Refaire traite à nouveau les mêmes photos. Un nom qui n&apos;est pas une photo, ou un dossier déposé avec autre chose, est refusé avec un message.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>LA LIGNE DE COMMANDE</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Les photos et dossiers indiqués au démarrage de Velmora sont ouverts comme s&apos;ils avaient été déposés sur la fenêtre&#xa0;: velmora holiday.jpg, velmora ~/Scans, ou velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all et velmora --version répondent sans ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>La commande velmora-fit fait le même travail sans fenêtre, pour les scripts et pour de nombreuses photos à la fois, par exemple&#xa0;: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. Elle accepte, comme la fenêtre, ce que demandent les laboratoires&#xa0;: --quality N encode le JPEG en qualité N (de 1 à 100, 100 par défaut), --max-size SIZE maintient chaque fichier sous une taille comme 20M en prenant la plus haute qualité pour laquelle le fichier tient, --frame WIDTH ajoute une marge comme 3mm sur les quatre côtés, --srgb convertit les couleurs en sRGB, et --min-dpi N place l&apos;avertissement de basse résolution à N dpi. velmora-fit --help liste toutes ses options, et man velmora-fit les décrit.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>CE QUE DEMANDE LE LABORATOIRE</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Format &gt; Convertir en sRGB convertit les couleurs de chaque photo en sRGB, l&apos;espace colorimétrique à partir duquel la plupart des laboratoires impriment, et l&apos;indique dans le fichier&#x202f;; une photo sans profil colorimétrique est laissée telle quelle. Format &gt; Qualité et taille de fichier... règle la qualité JPEG (100 au départ), une limite de taille pour chaque fichier (la plus haute qualité pour laquelle le fichier tient est retenue&#x202f;; une photo qui ne tient pas même en qualité 50 échoue et le signale), et la résolution d&apos;impression en dessous de laquelle une ligne avertit. Le champ Cadre sous l&apos;aperçu ajoute une marge de cette largeur sur les quatre côtés du tirage, dans la couleur de la bordure, pour que la coupe du laboratoire n&apos;enlève aucune partie de la photo&#x202f;; il est mesuré dans l&apos;unité choisie dans la fenêtre du format personnalisé. Tous ces réglages sont conservés d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>CETTE AIDE</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Aide &gt; Afficher l&apos;aide (F1) ouvre cette fenêtre, ou la fait passer au premier plan&#x202f;; Échap la ferme. Vous pouvez sélectionner et copier le texte&#x202f;; les modifications que vous y apportez ne sont pas conservées. Tant que cette fenêtre est au premier plan, les commandes de la fenêtre principale ne sont pas disponibles&#xa0;: cliquez sur la fenêtre principale pour les utiliser à nouveau.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASSISTANCE</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Les questions, souhaits et rapports d&apos;erreur sont les bienvenus sur le gestionnaire de tickets du projet. Merci d&apos;indiquer la version et les étapes qui reproduisent le problème.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>HISTORIQUE DES VERSIONS</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2)&#xa0;: première version. Formats de tirage standard et personnalisés, couleur de bordure fixe ou automatique, photos seules, dossiers entiers et presse-papiers, Refaire, et réglages conservés d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>CONDITIONS D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora est fourni tel quel, sans aucune garantie. Vous l&apos;utilisez à vos propres risques&#x202f;; gardez une copie des photos auxquelles vous tenez. Amazon est une marque commerciale d&apos;Amazon.com, Inc. ou de ses sociétés affiliées&#x202f;; Velmora n&apos;est ni conçu ni approuvé par Amazon.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>Annulé&#xa0;: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>%n enregistrée</numerusform>
            <numerusform>%n enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n non commencée</numerusform>
            <numerusform>%n non commencées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>&amp;Ajuster une photo...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>Ajuster un &amp;dossier...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>Inclure les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Copier la photo a&amp;justée</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>&amp;Nouvelle photo depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>Afficher l&apos;&amp;aide</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>&amp;Proposer les tirages après chaque tâche</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>Format personnalisé %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>&amp;Format personnalisé...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>Supprimer le &amp;lieu</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Supprimer &amp;toutes les informations de la photo</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>Convertir en s&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>&amp;Qualité et taille de fichier...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>À p&amp;ropos de Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Qualité et taille de fichier</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Limiter chaque fichier à</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Qualité JPEG&#xa0;:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Avertir en dessous de&#xa0;:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>Qualité JPEG, de 1 à 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Taille de fichier maximale en mégaoctets</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Résolution d&apos;impression minimale en points par pouce</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>De 1 à 100&#x202f;; avec une limite, la plus haute essayée</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi au format de tirage</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>La qualité JPEG doit être un nombre entier de 1 à 100.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>La limite de taille doit être un nombre de mégaoctets supérieur à 0, par exemple %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>La résolution d&apos;impression minimale doit être un nombre entier de points par pouce de 1 à %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Vos photos ont été ajustées. Voulez-vous aller sur Amazon Prints&#x202f;?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>Votre navigateur web va vous conduire sur Amazon Prints pour que vous puissiez y envoyer vos photos ajustées.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>Finalisation des photos déjà commencées…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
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
        <translation>«&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>Le nom saisi reçoit l&apos;extension «&#xa0;.jpg&#xa0;», et un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Il n&apos;y a pas de dossier à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Saisissez la largeur du cadre en %2, par exemple %1&#x202f;; 0 supprime le cadre.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>Le cadre doit avoir une largeur de 0 ou plus.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>Le cadre ne laisse pas de place pour la photo.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Un cadre de %1 de chaque côté occupe tout le petit côté du tirage, qui mesure %2. Choisissez un cadre plus étroit que %3, ou un format de tirage plus grand.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>La photo du presse-papiers n&apos;a pas pu être enregistrée pour être ajustée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>«&#xa0;%1&#xa0;» est le même fichier que l&apos;original «&#xa0;%2&#xa0;». %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>Il n&apos;y a ni fichier ni dossier à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora ajuste les photos aux formats %1, et les dossiers qui en contiennent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une photo que Velmora peut ouvrir.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Sélectionnez une photo à ajuster</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Enregistrer la photo ajustée sous</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Sélectionnez le dossier des photos à ajuster</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Sélectionnez le dossier de destination des photos ajustées</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>Le dossier de destination est le dossier source.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>La photo ajustée remplacerait l&apos;original.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>La photo choisie pour l&apos;enregistrement est la photo en cours d&apos;ajustement. Choisissez un autre nom, afin de conserver l&apos;original.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>Le dossier de destination contient des photos en cours d&apos;ajustement.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Une photo ajustée remplacerait un original.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Choisissez un autre dossier de destination, afin de conserver l&apos;original.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora ne peut pas créer de fichiers à cet endroit. Choisissez un autre dossier de destination.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora ajuste un seul dossier à la fois, ou des photos seules.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Ouvrez le dossier seul, ou les photos sans aucun dossier.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>Les photos ajustées seraient enregistrées parmi les originaux, et les photos dont le nom se termine par «&#xa0;.jpg&#xa0;» seraient remplacées. Choisissez un autre dossier de destination.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>La photo ajustée ne peut plus être lue depuis %1.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Enregistrée dans %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi à ce format de tirage : sous %2 dpi, le tirage peut paraître flou</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi à ce format de tirage</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Une partie des informations de la photo n&apos;a pas pu être lue et a été omise.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>Les informations de la photo enregistrées par l&apos;appareil étaient trop volumineuses pour un JPEG et ont été omises.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>Les notes propres au fabricant de l&apos;appareil étaient trop volumineuses pour un JPEG et ont été omises.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Laissée telle quelle : %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>à l&apos;ouverture</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>à l&apos;écriture</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorée</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>existe déjà</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>Ancien x</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>Ancien y</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Anc. proportions</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>Nouveau x</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>Nouveau y</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Nouv. proportions</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Un dossier, «&#xa0;%1&#xa0;», fait obstacle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, alors qu&apos;il faut un dossier.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;autorise pas les modifications.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>«&#xa0;%1&#xa0;» se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>Le disque qui contient «&#xa0;%1&#xa0;» est plein.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>«&#xa0;%1&#xa0;» est un lien symbolique qui forme une boucle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Ce système n&apos;indique aucun dossier pour les réglages des programmes.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora conserve ses réglages dans «&#xa0;%1&#xa0;». %2 Les modifications apportées aux réglages pendant cette session ne seront pas là la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>Une nouvelle version de ce programme, %1, est disponible. Voulez-vous que votre navigateur web ouvre la page de téléchargement pour que vous puissiez l&apos;obtenir&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Les deux côtés doivent être supérieurs à zéro</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Cliquez sur ce lien pour aller sur Amazon et y envoyer vos photos ajustées&#xa0;:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Cadre&#xa0;:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Couleur de bordure&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Couleur de bordure automatique</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Aperçu de la photo ajustée</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Lien vers Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Seuil en pour cent</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Photos ajustées</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Cadre en pouces</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Cadre en centimètres</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Cadre en millimètres</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Format de tirage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Choisir la couleur de bordure</translation>
    </message>
</context>
</TS>
