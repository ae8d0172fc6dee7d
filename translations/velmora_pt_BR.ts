<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 os desenvolvedores do Velmora.</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>Licenciado sob a GNU GPL, versão 3 ou posterior.</translation>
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
        <translation>polegadas</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Lado 1 em %1</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>Lado 2 em %1</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>O lado %1 está vazio. Digite um comprimento como %2.</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>O lado %1 não é um número: “%2”. Digite um comprimento como %3.</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>O lado %1 está em %2, mas os lados estão em %3: escolha %4 como unidade ou digite %3.</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>O lado %1 precisa ser maior que zero.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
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
        <translation>Não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>Não foi possível abrir: não é um arquivo comum (é uma pasta, um dispositivo ou um pipe)</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>Não foi possível abrir: o arquivo não é uma foto em um formato que este programa lê</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>Não foi possível abrir: o arquivo não é uma foto %1</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>Não foi possível abrir: a foto %1 está danificada ou incompleta</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>Não foi possível abrir: o arquivo é um tipo de foto %1 que este programa não lê</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>Não foi possível abrir: é um arquivo RAW de câmera; este programa lê %1</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>Grande demais para ajustar: não há memória suficiente</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Não foi possível gravar: %1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>Não foi possível gravar: %1: %2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>Não foi possível gravar: o arquivo de saída %1 é a própria foto</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>Não foi possível abrir: a foto não está mais lá: %1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>Grande demais para ajustar: %1 x %2 pixels, acima do limite de %3 megapixels</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>Grande demais para ajustar: %1 x %2 pixels, um lado acima do limite de %3 pixels</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>Grande demais para ajustar: o JPEG tem mais de %1 varreduras</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>Grande demais para ajustar: com a borda, a foto teria %1 x %2 pixels, acima do limite de %3 pixels por lado ou %4 megapixels</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>Grande demais para ajustar: o arquivo passaria do limite de %1 bytes mesmo com qualidade %2</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>Grande demais para ajustar: uma moldura de %1 in não deixa espaço para a foto em uma impressão de %2 in de largura</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>Grande demais para ajustar: %1</translation>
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
        <translation>polegadas</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1, lançado em %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>As informações sobre o Velmora acompanham o programa: esta ajuda e o arquivo README do código-fonte. Se algo não funcionar como descrito aqui, relate o problema no rastreador de problemas do projeto. Informe qual versão você usa (Editar &gt; Sobre o Velmora...) e liste os passos que fazem o problema acontecer, para que ele possa ser reproduzido.</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>O QUE O VELMORA FAZ</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>Um serviço de impressão de fotos imprime em papel de formatos fixos, como 4x6 ou 5x7 polegadas. Uma foto de outra proporção é cortada para caber, e parte dela se perde. O Velmora adiciona uma borda em dois lados opostos da foto (em cima e embaixo, ou à esquerda e à direita) para que ela tenha exatamente a proporção do tamanho de impressão escolhido. Nada é cortado e nada é redimensionado: cada pixel da foto é mantido como está. O Velmora sempre grava um JPEG com a qualidade máxima, com o perfil de cor da foto e uma resolução que a imprime no tamanho escolhido, pronto para enviar ao serviço de impressão on-line.</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>O menu Tamanho oferece %1 (o primeiro em polegadas), e Tamanho &gt; Personalizado... quaisquer outros dois lados em polegadas, centímetros ou milímetros. O tamanho em uso aparece abaixo da pré-visualização e volta na próxima vez que o programa for aberto. Uma foto na horizontal continua na horizontal e uma na vertical continua na vertical.</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>FOTOS QUE O VELMORA LÊ</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>O Velmora lê fotos %1 (HEIF inclui as fotos HEIC tiradas por celulares). Um arquivo é lido no formato que seus primeiros bytes indicam, seja qual for o nome; somente quando eles não indicam nenhum é a extensão do nome que decide. De HEIF e AVIF é usada a imagem principal, de TIFF a primeira página, de um GIF ou WebP animado o primeiro quadro. Antes de tudo, as fotos são endireitadas, conforme a câmera registrou.</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>AJUSTAR UMA IMAGEM</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. Escolha o tamanho de impressão no menu Tamanho. A marca de seleção indica o tamanho em uso. Para um tamanho que não está na lista, escolha Tamanho &gt; Personalizado..., escolha a unidade e digite os dois lados.</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. Escolha a cor da borda. Clique em “Escolher cor da borda:” para definir uma cor fixa; a caixa ao lado do botão a mostra. Ou ative “Cor da borda automática”: o Velmora usa então a cor mais comum entre os pixels mais externos da foto, desde que essa cor cubra pelo menos a porcentagem do limiar, e, caso contrário, a cor fixa.</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. Escolha Arquivo &gt; Ajustar imagem... (Ctrl+O) e selecione a foto.</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. Escolha o nome e a pasta do novo arquivo; um nome digitado sem .jpg ou .jpeg recebe .jpg no final. O Velmora grava o arquivo, mostra-o na pré-visualização e adiciona uma linha à lista abaixo: o nome da foto, sua largura, altura e proporção antigas, sua nova largura, altura e proporção e, com a cor automática, a parcela da borda coberta pela cor mais comum.</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>A dica de uma linha informa o arquivo gravado e sua resolução de impressão em pontos por polegada (dpi), ou explica por que a foto falhou. Um sinal de aviso no início de uma linha marca uma foto abaixo de %1 dpi no tamanho de impressão escolhido: ela tem pixels de menos para uma impressão nítida desse tamanho e pode ficar sem definição. Escolha um tamanho de impressão menor para ela, ou uma foto com mais pixels.</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. Não gostou da cor ou do tamanho? Altere-os e clique em Refazer (ou Arquivo &gt; Refazer, Ctrl+R): a mesma foto é processada de novo no mesmo arquivo. Com a cor automática, a coluna Limiar ajuda você a escolher um limiar para a próxima tentativa.</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>Editar &gt; Copiar imagem ajustada coloca a foto da pré-visualização na área de transferência. Editar &gt; Nova imagem da área de transferência (Ctrl+V, enquanto nenhum campo de texto estiver com o teclado) ajusta da mesma forma a foto que está na área de transferência; a linha dela se chama temp.jpg.</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>Depois de um trabalho que gravou pelo menos uma foto, o Velmora pergunta se você quer ir ao serviço de impressão; Sim abre a página dele no navegador. Marque “Não perguntar novamente” para não ver mais a pergunta; Ajuda &gt; Perguntar sobre impressões após cada trabalho a traz de volta. Quando terminar, envie o novo arquivo ao serviço de impressão: %1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>AJUSTAR UMA PASTA INTEIRA</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. Escolha o tamanho de impressão e a cor da borda como acima.</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. Escolha Arquivo &gt; Ajustar pasta... (Ctrl+Shift+O) e selecione a pasta que contém as fotos.</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. Selecione a pasta de destino. Ela não pode ser a pasta de origem. Cada foto é gravada nela com o próprio nome terminado em .jpg. Um arquivo com esse nome que já esteja lá é substituído sem aviso.</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>Quando duas fotos receberiam o mesmo nome (ferias.jpg e ferias.png viram ambas ferias.jpg), a primeira em ordem alfabética fica com ele e cada uma das seguintes recebe o primeiro nome livre entre ferias-2.jpg, ferias-3.jpg e assim por diante. Todos os nomes são definidos antes de a primeira foto ser gravada, de modo que um resultado nunca substitui outro resultado do mesmo trabalho.</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. Uma linha é listada para cada item da pasta, em ordem alfabética; itens ocultos (cujos nomes começam com um ponto) ficam de fora. Um arquivo que não é uma foto recebe uma linha informando que não pôde ser aberto. Uma pasta grande mostra o andamento e pode ser cancelada; as fotos concluídas até ali são mantidas. Clique duas vezes em uma linha para ver o resultado dela na pré-visualização. Refazer processa a pasta inteira de novo com as configurações atuais.</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>Quando terminar, envie os novos arquivos ao serviço de impressão: %1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>INFORMAÇÕES DA FOTO</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>Uma foto costuma trazer informações próprias: a data e a hora em que foi tirada, a câmera, muitas vezes o local (coordenadas GPS, uma cidade), e um título, palavras-chave, uma legenda ou um aviso de copyright adicionados depois. O Velmora as copia para o novo arquivo, corrigidas para levar em conta a borda. Dois itens no fim do menu Tamanho mudam isso para cada foto que você ajustar daqui em diante, uma a uma, uma pasta inteira ou várias de uma vez, e para Refazer:</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>Tamanho &gt; Remover localização deixa de fora onde a foto foi tirada: as informações de GPS e os campos de local (cidade, estado, país, localização) do XMP e do IPTC. A data, a câmera, o título, as palavras-chave e o restante permanecem.</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>Tamanho &gt; Remover todas as informações da foto deixa tudo de fora: as informações EXIF, XMP e IPTC. Enquanto essa opção estiver marcada, Remover localização também fica marcada e não pode ser alterada, já que a localização vai junto com todo o resto; desmarque Remover todas para recuperar a sua própria escolha em Remover localização.</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>Em ambos os casos o perfil de cor permanece, para que as cores sejam impressas como aparecem, assim como a resolução que imprime a foto no tamanho escolhido. As duas escolhas são mantidas para a próxima vez que você abrir o Velmora.</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>VÁRIAS FOTOS E ARRASTAR E SOLTAR</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>Solte fotos ou uma pasta na janela principal para ajustá-las; os originais ficam onde estão. Uma foto sozinha é processada como em Ajustar imagem...: o Velmora pede o nome do novo arquivo. Uma pasta sozinha é processada como em Ajustar pasta...: o Velmora pede a pasta de destino. Várias fotos formam um único trabalho, na ordem em que chegaram, para uma pasta de destino que você escolhe e que não pode conter nenhuma delas; resultados que teriam o mesmo nome são numerados como acima, e Refazer processa as mesmas fotos de novo. Um nome que não é uma foto, ou uma pasta solta junto com qualquer outra coisa, é recusado com uma mensagem.</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>A LINHA DE COMANDO</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Fotos e pastas indicadas ao iniciar o Velmora são abertas como se tivessem sido soltas na janela: velmora ferias.jpg, velmora ~/Digitalizacoes ou velmora praia.jpg dunas.png mar.gif. velmora --help, velmora --help-all e velmora --version respondem sem abrir a janela.</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>O comando velmora-fit faz o mesmo trabalho sem janela, para scripts e para muitas fotos de uma vez, por exemplo: velmora-fit -s 5x7 ferias.jpg -o ferias-5x7.jpg. Ele aceita o que os laboratórios pedem, assim como a janela: --quality N codifica o JPEG com qualidade N (de 1 a 100; 100 por padrão), --max-size TAMANHO mantém cada arquivo abaixo de um tamanho como 20M usando a maior qualidade cujo arquivo caiba, --frame LARGURA adiciona uma margem como 3mm nos quatro lados, --srgb converte as cores para sRGB e --min-dpi N muda o aviso de baixa resolução para N dpi. velmora-fit --help lista todas as opções, e man velmora-fit as descreve.</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>O QUE O LABORATÓRIO PEDE</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>Tamanho &gt; Converter para sRGB converte as cores de cada foto para sRGB, o espaço de cor a partir do qual a maioria dos laboratórios imprime, e marca o arquivo como tal; uma foto sem perfil de cor fica como está. Tamanho &gt; Qualidade e tamanho do arquivo... define a qualidade JPEG (100 no início), um limite para o tamanho de cada arquivo (é usada a maior qualidade cujo arquivo caiba; uma foto que não cabe nem com qualidade 50 falha e informa isso) e a resolução de impressão abaixo da qual uma linha mostra um aviso. O campo Moldura abaixo da pré-visualização adiciona uma margem dessa largura nos quatro lados da impressão, na cor da borda, para que o refile do laboratório não corte nenhuma parte da foto; ela é medida na unidade escolhida na caixa de diálogo de tamanho personalizado. Tudo isso é mantido entre uma sessão e outra.</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>ESTA AJUDA</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>Ajuda &gt; Mostrar ajuda (F1) abre esta janela ou a traz para a frente; Esc a fecha. Você pode selecionar e copiar o texto; as alterações que fizer nele não são mantidas. Enquanto esta janela estiver na frente, os comandos da janela principal não ficam disponíveis: clique na janela principal para usá-los novamente.</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SUPORTE</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>Perguntas, sugestões e relatos de erros são bem-vindos no rastreador de problemas do projeto. Inclua a versão e os passos que reproduzem o problema.</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>HISTÓRICO DE VERSÕES</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1 (%2): a primeira versão. Tamanhos de impressão padrão e personalizados, cor da borda fixa ou automática, fotos avulsas, pastas inteiras e a área de transferência, Refazer, e configurações mantidas entre uma sessão e outra.</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>TERMOS DE USO</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>O Velmora é fornecido como está, sem nenhuma garantia. Você o usa por sua conta e risco; guarde uma cópia das fotos que são importantes para você. Amazon é uma marca comercial da Amazon.com, Inc. ou de suas afiliadas; o Velmora não é feito nem endossado por ela.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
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
            <numerusform>%n gravada</numerusform>
            <numerusform>%n gravadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>%n não iniciada</numerusform>
            <numerusform>%n não iniciadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>&amp;Ajustar imagem...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>Ajustar &amp;pasta...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>Incluir &amp;subpastas</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>Copiar imagem a&amp;justada</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>&amp;Nova imagem da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>&amp;Mostrar ajuda</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>&amp;Perguntar sobre impressões após cada trabalho</translation>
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
        <translation>Remover &amp;localização</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>Remover todas as in&amp;formações da foto</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>Converter para s&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>&amp;Qualidade e tamanho do arquivo...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>S&amp;obre o Velmora...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>Qualidade e tamanho do arquivo</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>Limitar cada arquivo a</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Qualidade JPEG:</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>Avisar abaixo de:</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>Qualidade JPEG, de 1 a 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>Tamanho máximo do arquivo em megabytes</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>Resolução de impressão mínima em pontos por polegada</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>De 1 a 100; com limite, a maior tentada</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi no tamanho de impressão</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>A qualidade JPEG precisa ser um número inteiro de 1 a 100.</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>O limite de tamanho precisa ser um número de megabytes maior que 0, como %1.</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>A resolução de impressão mínima precisa ser um número inteiro de pontos por polegada de 1 a %1.</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>Suas imagens foram ajustadas. Deseja ir para o Amazon Prints?</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>O Amazon Prints será aberto no seu navegador para que você possa enviar as imagens ajustadas.  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar novamente</translation>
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
        <translation>Concluindo as fotos já iniciadas…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>O nome digitado recebe a extensão “.jpg”, e já existe um arquivo com esse nome.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>Não há nenhuma pasta em %1.</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>Digite a largura da moldura em %2, como %1; 0 deixa a moldura de fora.</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>A moldura precisa ter largura 0 ou maior.</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>A moldura não deixa espaço para a foto.</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>Uma moldura de %1 em cada lado ocupa todo o lado menor da impressão, de %2. Escolha uma moldura mais estreita que %3 ou um tamanho de impressão maior.</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>Não foi possível salvar a foto da área de transferência para ajustá-la.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>“%1” é o mesmo arquivo que o original “%2”. %3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler a pasta “%1”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>Não é possível gravar na pasta “%1”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>A pasta “%1” não foi encontrada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>“%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>Não há nenhum arquivo ou pasta em %1.</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>O Velmora ajusta fotos %1, e pastas com elas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>“%1” não é uma foto que o Velmora consiga abrir.</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>Selecione um arquivo de imagem para ajustar</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>Salvar imagem ajustada como</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>Selecione a pasta com as imagens de origem a ajustar</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>Selecione a pasta de destino das imagens ajustadas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>A pasta de destino é a pasta de origem.</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>A foto ajustada substituiria o original.</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>A foto escolhida para salvar é a foto que está sendo ajustada. Escolha outro nome, para que o original seja mantido.</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>A pasta de destino contém fotos que estão sendo ajustadas.</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>Uma foto ajustada substituiria um original.</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>Escolha outra pasta de destino, para que o original seja mantido.</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>O Velmora não tem permissão para criar arquivos ali. Escolha outra pasta de destino.</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>O Velmora ajusta uma pasta por vez, ou apenas fotos.</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>Abra a pasta sozinha, ou as fotos sem nenhuma pasta.</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>As fotos ajustadas seriam gravadas entre os originais, e as fotos cujo nome termina em “.jpg” seriam substituídas. Escolha outra pasta de destino.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>Não é mais possível ler a foto ajustada em %1.</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>Gravada em %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>%1 dpi neste tamanho de impressão: abaixo de %2 dpi, a impressão pode ficar sem definição</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>%1 dpi neste tamanho de impressão</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>Parte das informações da foto não pôde ser lida e foi deixada de fora.</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>As informações da foto da câmera eram grandes demais para um JPEG e foram deixadas de fora.</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>As notas próprias do fabricante da câmera eram grandes demais para um JPEG e foram deixadas de fora.</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>Mantida como estava: %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>ao abrir</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>ao gravar</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorada</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>já existe</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>Larg. ant.</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>Alt. ant.</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>Proporção ant.</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>Nova larg.</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>Nova alt.</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>Nova proporção</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>Uma pasta, “%1”, está no caminho.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>“%1” é um arquivo, onde é necessária uma pasta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>A pasta “%1” não permite alterações.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>“%1” está em um disco somente leitura.</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>O disco que contém “%1” está cheio.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>“%1” é um link simbólico que anda em círculos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>“%1” não é nem um arquivo nem uma pasta.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Não foi possível salvar suas configurações.</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>Este sistema não indica nenhuma pasta para as configurações dos programas.</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>O Velmora guarda as configurações em “%1”. %2 As alterações feitas nas configurações nesta sessão não estarão lá da próxima vez.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>Uma nova versão deste programa, %1, está disponível. Deseja que o navegador abra a página de download para você obter uma cópia?</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>Os dois tamanhos precisam ser maiores que zero</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>Clique neste link para ir à Amazon e enviar as imagens ajustadas:</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Moldura:</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>Escolher cor da borda:</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>Cor da borda automática</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Limiar:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>Pré-visualização da foto ajustada</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Link para o Amazon Prints</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>Limiar em porcentagem</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>Fotos ajustadas</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>Moldura em polegadas</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>Moldura em centímetros</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>Moldura em milímetros</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>Tamanho de impressão: %1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>Selecione a cor da borda</translation>
    </message>
</context>
</TS>
