<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 los desarrolladores de Velmora.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Publicado bajo la licencia GNU GPL, versión 3 o posterior.</translation>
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
        <translation>centímetros</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>Lado 1 (%1):</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>Lado 2 (%1):</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>Lado 1 en %1</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Lado 2 en %1</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>El lado %1 está vacío. Escriba una longitud como %2.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>El lado %1 no es un número: «%2». Escriba una longitud como %3.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>El lado %1 está en %2, pero los lados están en %3: elija %4 como unidad o escriba %3.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>El lado %1 debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>No se pudo abrir: %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>No se pudo abrir: no es un archivo normal (es una carpeta, un dispositivo o una tubería)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>No se pudo abrir: el archivo no es una foto en un formato que este programa lea</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>No se pudo abrir: el archivo no es una foto %1</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>No se pudo abrir: la foto %1 está dañada o incompleta</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>No se pudo abrir: el archivo es un tipo de foto %1 que este programa no lee</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>No se pudo abrir: es un archivo RAW de cámara; este programa lee %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Demasiado grande para ajustarla: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>No se pudo escribir: %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>No se pudo escribir: %1: %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>No se pudo escribir: el archivo de salida %1 es la propia foto</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>No se pudo abrir: la foto ya no está: %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Demasiado grande para ajustarla: %1 x %2 píxeles, por encima del límite de %3 megapíxeles</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Demasiado grande para ajustarla: %1 x %2 píxeles, un lado por encima del límite de %3 píxeles</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Demasiado grande para ajustarla: el JPEG tiene más de %1 pasadas</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Demasiado grande para ajustarla: con el borde, la foto tendría %1 x %2 píxeles, por encima del límite de %3 píxeles por lado o %4 megapíxeles</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Demasiado grande para ajustarla: el archivo superaría el límite de %1 bytes incluso con calidad %2</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Demasiado grande para ajustarla: un marco de %1 in no deja espacio para la foto en una copia de %2 in de ancho</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Demasiado grande para ajustarla: %1</translation>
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
        <translation>pulgadas</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, publicada el %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>La información sobre Velmora acompaña al programa: esta ayuda y el archivo README de su código fuente. Si algo no funciona como se describe aquí, comuníquelo en el gestor de incidencias del proyecto. Indique qué versión utiliza (Edición &gt; Acerca de Velmora...) y enumere los pasos que provocan el problema, para que pueda reproducirse.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>QUÉ HACE VELMORA</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Un servicio de impresión fotográfica imprime en papel de formatos fijos, como 4x6 o 5x7 pulgadas. Una foto de otra proporción se recorta para que encaje, y se pierde una parte. Velmora añade un borde en dos lados opuestos de la foto (arriba y abajo, o a izquierda y derecha) para que tenga exactamente la proporción del tamaño de impresión que elija. No se recorta nada ni se cambia la escala: cada píxel de la foto se conserva tal cual. Velmora siempre escribe un JPEG con la máxima calidad, con el perfil de color de la foto y una resolución que la imprime al tamaño elegido, listo para subirlo al servicio de impresión en línea.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>El menú Tamaño ofrece %1 (el primero en pulgadas), y Tamaño &gt; Personalizado... cualquier otro par de lados en pulgadas, centímetros o milímetros. El tamaño vigente se muestra bajo la vista previa y se recupera en el siguiente inicio. Una foto horizontal sigue siendo horizontal y una vertical sigue siendo vertical.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>FOTOS QUE LEE VELMORA</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora lee fotos %1 (HEIF incluye las fotos HEIC que hacen los teléfonos). Un archivo se lee en el formato que indican sus primeros bytes, diga lo que diga su nombre; solo cuando no indican ninguno decide la extensión del nombre. De HEIF y AVIF se toma la imagen principal, de TIFF su primera página, y de un GIF o WebP animado su primer fotograma. Antes de nada, las fotos se enderezan según lo registró la cámara.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>AJUSTAR UNA IMAGEN</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Elija el tamaño de impresión en el menú Tamaño. La marca de verificación indica el tamaño vigente. Para un tamaño que no figura en la lista, elija Tamaño &gt; Personalizado..., elija la unidad e introduzca los dos lados.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Elija el color del borde. Haga clic en «Elegir color del borde:» para elegir un color fijo; el recuadro junto al botón lo muestra. O active «Color del borde automático»: Velmora usa entonces el color más frecuente de los píxeles más exteriores de la foto, siempre que ese color cubra al menos el porcentaje del umbral, y en caso contrario el color fijo.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Elija Archivo &gt; Ajustar imagen... (Ctrl+O) y seleccione la foto.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Elija el nombre y la carpeta del nuevo archivo; a un nombre escrito sin .jpg ni .jpeg se le añade .jpg. Velmora lo escribe, lo muestra en la vista previa y añade una fila a la lista de abajo: el nombre de la foto, su ancho, alto y proporción anteriores, su nuevo ancho, alto y proporción y, con el color automático, la parte del borde que cubre el color más frecuente.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>La información emergente de una fila indica el archivo escrito y su resolución de impresión en puntos por pulgada (dpi), o explica por qué falló la foto. Un signo de advertencia al principio de una fila marca una foto por debajo de %1 dpi al tamaño de impresión elegido: tiene muy pocos píxeles para una copia nítida de ese tamaño y puede verse poco definida. Elija un tamaño de impresión menor para ella, o una foto con más píxeles.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. ¿No le convence el color o el tamaño? Cámbielos y haga clic en Rehacer (o Archivo &gt; Rehacer, Ctrl+R): la misma foto se vuelve a procesar en el mismo archivo. Con el color automático, la columna Umbral le ayuda a elegir un umbral para el siguiente intento.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Edición &gt; Copiar imagen ajustada pone en el portapapeles la foto de la vista previa. Edición &gt; Nueva imagen desde el portapapeles (Ctrl+V, mientras ningún campo de texto tenga el teclado) ajusta de la misma manera la foto del portapapeles; su fila se llama temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Después de un trabajo que haya escrito al menos una foto, Velmora pregunta si quiere ir al servicio de impresión; Sí abre su página en el navegador web. Marque «No volver a preguntar» para que deje de preguntarlo; Ayuda &gt; Preguntar por las copias tras cada trabajo vuelve a activarlo. Cuando termine, suba el nuevo archivo al servicio de impresión: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>AJUSTAR UNA CARPETA ENTERA</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Elija el tamaño de impresión y el color del borde como se indica arriba.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Elija Archivo &gt; Ajustar carpeta... (Ctrl+Mayús+O) y seleccione la carpeta que contiene las fotos.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Seleccione la carpeta de destino. No puede ser la carpeta de origen. Cada foto se escribe allí con su propio nombre terminado en .jpg. Un archivo con ese nombre que ya esté allí se reemplaza sin aviso.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Cuando dos fotos recibirían el mismo nombre (vacaciones.jpg y vacaciones.png se convierten ambas en vacaciones.jpg), la primera en orden alfabético lo conserva y cada una de las siguientes recibe el primer nombre libre entre vacaciones-2.jpg, vacaciones-3.jpg, etc. Todos los nombres se deciden antes de escribir la primera foto, de modo que un resultado nunca reemplaza a otro resultado del mismo trabajo.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Se muestra una fila por cada elemento de la carpeta, en orden alfabético; los elementos ocultos (cuyo nombre empieza por un punto) se omiten. Un archivo que no es una foto recibe una fila que indica que no se pudo abrir. Una carpeta grande muestra su progreso y se puede cancelar; las fotos terminadas hasta ese momento se conservan. Haga doble clic en una fila para ver su resultado en la vista previa. Rehacer vuelve a procesar toda la carpeta con los ajustes actuales.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Cuando termine, suba los nuevos archivos al servicio de impresión: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>INFORMACIÓN DE LA FOTO</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Una foto suele llevar información propia: la fecha y la hora en que se tomó, la cámara, a menudo el lugar (coordenadas GPS, una ciudad), y un título, palabras clave, un pie de foto o un aviso de copyright añadidos después. Velmora la copia en el nuevo archivo, corregida para tener en cuenta el borde. Dos opciones al final del menú Tamaño cambian esto para cada foto que ajuste a partir de ahora, una a una, una carpeta entera o varias a la vez, y para Rehacer:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Tamaño &gt; Quitar ubicación omite dónde se tomó la foto: la información GPS y los campos de lugar (ciudad, región, país, ubicación) de XMP e IPTC. La fecha, la cámara, el título, las palabras clave y lo demás se mantienen.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Tamaño &gt; Quitar toda la información de la foto la omite por completo: la información EXIF, XMP e IPTC. Mientras está marcada, Quitar ubicación también lo está y no se puede cambiar, ya que la ubicación se va con todo lo demás; desmarque Quitar toda la información para recuperar su propia elección de Quitar ubicación.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>En ambos casos se mantiene el perfil de color, para que los colores se impriman tal como se ven, y también la resolución que imprime la foto al tamaño elegido. Ambas opciones se guardan para la próxima vez que inicie Velmora.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>VARIAS FOTOS Y ARRASTRAR Y SOLTAR</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Suelte fotos o una carpeta sobre la ventana principal para ajustarlas; los originales se quedan donde están. Una sola foto se procesa como con Ajustar imagen...: Velmora pide el nombre del nuevo archivo. Una sola carpeta se procesa como con Ajustar carpeta...: Velmora pide la carpeta de destino. Varias fotos forman un único trabajo, en el orden en que llegaron, hacia una carpeta de destino que usted elige y que no debe contener ninguna de ellas; los resultados que compartirían nombre se numeran como se indica arriba, y Rehacer vuelve a procesar las mismas fotos. Un nombre que no es una foto, o una carpeta soltada junto con cualquier otra cosa, se rechaza con un mensaje.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>LA LÍNEA DE COMANDOS</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Las fotos y carpetas indicadas al iniciar Velmora se abren como si se hubieran soltado sobre la ventana: velmora vacaciones.jpg, velmora ~/Escaneos o velmora playa.jpg dunas.png mar.gif. velmora --help, velmora --help-all y velmora --version responden sin abrir la ventana.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>El comando velmora-fit hace el mismo trabajo sin ventana, para scripts y para muchas fotos a la vez, por ejemplo: velmora-fit -s 5x7 vacaciones.jpg -o vacaciones-5x7.jpg. Acepta lo que piden los laboratorios, igual que la ventana: --quality N codifica el JPEG con calidad N (de 1 a 100; 100 de forma predeterminada), --max-size TAMAÑO mantiene cada archivo por debajo de un tamaño como 20M tomando la calidad más alta cuyo archivo quepa, --frame ANCHO añade un margen como 3mm en los cuatro lados, --srgb convierte los colores a sRGB y --min-dpi N lleva el aviso de baja resolución a N dpi. velmora-fit --help enumera todas sus opciones y man velmora-fit las describe.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>LO QUE PIDE EL LABORATORIO</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Tamaño &gt; Convertir a sRGB convierte los colores de cada foto a sRGB, el espacio de color desde el que imprimen la mayoría de los laboratorios, y lo indica en el archivo; una foto sin perfil de color se deja como está. Tamaño &gt; Calidad y tamaño de archivo... fija la calidad JPEG (100 al principio), un límite para el tamaño de cada archivo (se toma la calidad más alta cuyo archivo quepa; una foto que no cabe ni siquiera con calidad 50 falla y lo indica) y la resolución de impresión por debajo de la cual una fila muestra un aviso. El campo Marco bajo la vista previa añade un margen de ese ancho en los cuatro lados de la copia, del color del borde, para que el corte del laboratorio no quite ninguna parte de la foto; se mide en la unidad elegida en el cuadro de diálogo de tamaño personalizado. Todo esto se conserva entre sesiones.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>ESTA AYUDA</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Ayuda &gt; Mostrar ayuda (F1) abre esta ventana, o la trae al frente; Esc la cierra. Puede seleccionar y copiar el texto; los cambios que haga en él no se guardan. Mientras esta ventana esté al frente, los comandos de la ventana principal no están disponibles: haga clic en la ventana principal para volver a usarlos.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SOPORTE</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Las preguntas, sugerencias e informes de errores son bienvenidos en el gestor de incidencias del proyecto. Incluya la versión y los pasos que reproducen el problema.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>HISTORIAL DE VERSIONES</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2): la primera versión. Tamaños de impresión estándar y personalizados, color del borde fijo o automático, fotos sueltas, carpetas enteras y el portapapeles, Rehacer, y ajustes que se conservan entre sesiones.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>CONDICIONES DE USO</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora se proporciona tal cual, sin ninguna garantía. Lo usa bajo su propia responsabilidad; guarde una copia de las fotos que le importen. Amazon es una marca comercial de Amazon.com, Inc. o sus filiales; Velmora no ha sido creado ni está respaldado por ella.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>Cancelado: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>%n escrita</numerusform>
            <numerusform>%n escritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n sin empezar</numerusform>
            <numerusform>%n sin empezar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>&amp;Ajustar imagen...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>Ajustar &amp;carpeta...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>Incluir &amp;subcarpetas</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Copiar imagen a&amp;justada</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>&amp;Nueva imagen desde el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>&amp;Mostrar ayuda</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>&amp;Preguntar por las copias tras cada trabajo</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>Personalizado %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>Quitar &amp;ubicación</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Quitar toda la in&amp;formación de la foto</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>Convertir a s&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>Cali&amp;dad y tamaño de archivo...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>&amp;Acerca de Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Calidad y tamaño de archivo</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Limitar cada archivo a</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Calidad JPEG:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Avisar por debajo de:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>Calidad JPEG, de 1 a 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Tamaño máximo de archivo en megabytes</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Resolución de impresión mínima en puntos por pulgada</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>De 1 a 100; con límite, la más alta probada</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi al tamaño de impresión</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>La calidad JPEG debe ser un número entero de 1 a 100.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>El límite de tamaño debe ser un número de megabytes mayor que 0, como %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>La resolución de impresión mínima debe ser un número entero de puntos por pulgada de 1 a %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Sus imágenes se han ajustado. ¿Quiere ir a Amazon Prints?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>Se abrirá Amazon Prints en su navegador web para que pueda subir las imágenes ajustadas.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>Terminando las fotos ya empezadas…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>Al nombre escrito se le añade la extensión «.jpg», y ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>No hay ninguna carpeta en %1.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Escriba el ancho del marco en %2, como %1; 0 omite el marco.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>El marco necesita un ancho de 0 o más.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>El marco no deja espacio para la foto.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Un marco de %1 por lado ocupa todo el lado corto de la copia, de %2. Elija un marco más estrecho que %3 o un tamaño de impresión mayor.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>No se pudo guardar la foto del portapapeles para ajustarla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>«%1» es el mismo archivo que el original «%2». %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la carpeta «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>No se puede escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>No se encuentra la carpeta «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>No se encuentra «%1».</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>No hay ningún archivo ni carpeta en %1.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora ajusta fotos %1, y carpetas que las contengan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>«%1» no es una foto que Velmora pueda abrir.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Seleccione un archivo de imagen para ajustar</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Guardar la imagen ajustada como</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Seleccione la carpeta con las imágenes de origen que ajustar</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Seleccione la carpeta de destino para las imágenes ajustadas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>La carpeta de destino es la carpeta de origen.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>La foto ajustada reemplazaría al original.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>La foto elegida para guardar es la foto que se está ajustando. Elija otro nombre para conservar el original.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>La carpeta de destino contiene fotos que se están ajustando.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Una foto ajustada reemplazaría a un original.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Elija otra carpeta de destino para conservar el original.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora no puede crear archivos ahí. Elija otra carpeta de destino.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora ajusta una carpeta cada vez, o solo fotos.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Abra la carpeta sola, o las fotos sin ninguna carpeta.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>Las fotos ajustadas se escribirían entre los originales, y las fotos cuyo nombre termina en «.jpg» se reemplazarían. Elija otra carpeta de destino.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>La foto ajustada ya no se puede leer desde %1.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Escrita en %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi a este tamaño de impresión: por debajo de %2 dpi, la copia puede verse poco definida</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi a este tamaño de impresión</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Parte de la información de la foto no se pudo leer y se ha omitido.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>La información de la foto de la cámara era demasiado grande para un JPEG y se ha omitido.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>Las notas propias del fabricante de la cámara eran demasiado grandes para un JPEG y se han omitido.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Se dejó como estaba: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>al abrir</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>por tamaño</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>al escribir</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>ya existe</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>Ancho ant.</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>Alto ant.</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Proporción ant.</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>Ancho nuevo</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>Alto nuevo</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Proporción nueva</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Hay una carpeta, «%1», que lo impide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>«%1» es un archivo, donde se necesita una carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>La carpeta «%1» no admite cambios.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>«%1» está en un disco de solo lectura.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>El disco que contiene «%1» está lleno.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>«%1» es un enlace simbólico que forma un bucle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>«%1» no es ni un archivo ni una carpeta.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>No se pudieron guardar sus ajustes.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Este sistema no indica ninguna carpeta para los ajustes de los programas.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora guarda sus ajustes en «%1». %2 Los cambios hechos en los ajustes durante esta sesión no estarán ahí la próxima vez.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>Hay disponible una nueva versión de este programa, %1. ¿Quiere que el navegador web abra la página de descarga para obtenerla?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Ambos tamaños deben ser mayores que cero</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Haga clic en este enlace para ir a Amazon y subir las imágenes ajustadas:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Marco:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Elegir color del borde:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Color del borde automático</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Vista previa de la foto ajustada</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Enlace a Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Umbral en porcentaje</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Fotos ajustadas</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Marco en pulgadas</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Marco en centímetros</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Marco en milímetros</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Tamaño de impresión: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Seleccione el color del borde</translation>
    </message>
</context>
</TS>
