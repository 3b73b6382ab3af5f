<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>círculo rojo</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>luna azul</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>triángulo morado</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>rombo verde azulado</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>cruz verde</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>estrella naranja</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>sol rojo</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>pez azul</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>espiral morada</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>cazador verde azulado</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>ciervo verde</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>mano naranja</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>jaspe rojo</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>lapislázuli azul</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>amatista morada</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>turquesa verde azulada</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>malaquita verde</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>ojo de tigre naranja</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>flor roja</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>flor estrellada azul</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>tulipán morado</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>margarita verde azulada</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>trébol verde</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>roseta naranja</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>copo de nieve rojo</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>placa de hielo azul</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>copo perlado morado</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>estrella de hielo verde azulada</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>copo verde en un anillo</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>triángulo de hielo naranja</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>rosa roja</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>lino azul</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>pensamiento morado</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>girasol amarillo</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>margarita blanca</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>gerbera naranja</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>corazón rojo</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>escudo azul</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>botón morado</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>gota verde azulada</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>insignia verde</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>flor naranja</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, seleccionada</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, siguiente: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, alcanzable</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Movimiento: %1 a la fila %2, columna %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Línea de %1 bola eliminada: %2.</numerusform>
            <numerusform>Línea de %1 bolas eliminada: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 punto, puntuación %2.</numerusform>
            <numerusform>%1 puntos, puntuación %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Bolas nuevas: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>No hay camino.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Deshecho.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Partida nueva.</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Fin de la partida, %1 punto.</numerusform>
            <numerusform>Fin de la partida, %1 puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Pista: mover %1 de la fila %2, columna %3 a la fila %4, columna %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Selección anulada.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Ninguna bola seleccionada: primero hay que elegir una bola.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Puntos %1, récord %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d punto</numerusform>
            <numerusform>%d puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Ayuda de Pebrix</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Juego de lógica</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Mueve bolas de colores para formar líneas de cuatro o más</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>rompecabezas;lógica;bolas;líneas;colores;tablero;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix es un juego de lógica con bolas de colores en un tablero de 8 × 8. Selecciona una bola con un clic y luego haz clic en una casilla vacía a la que pueda llegar por casillas vacías: se mueve allí. Cuatro o más bolas de un mismo color en una fila, columna o diagonal desaparecen y dan puntos.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Después de cada movimiento caen en el tablero tres bolas anunciadas, y la partida termina cuando el tablero está casi lleno. Cada movimiento se puede deshacer. Hay siete juegos de bolas, cuatro fondos y cinco colores de panel para elegir.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Una partida en curso con las bolas «Nieve» sobre el fondo azul</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>El juego de bolas «Piedras» sobre hierba</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Tienes %d punto</numerusform>
            <numerusform>Tienes %d puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix versión 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>¡Nuevo récord! Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Acerca de Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d resultado pendiente de guardar</numerusform>
            <numerusform>%d resultados pendientes de guardar</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>El historial no se puede escribir aquí.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Otro Pebrix en marcha está escribiendo el historial.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>El historial no se puede abrir.</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Borrar los mejores resultados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Borrar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>¿Borrar todos los resultados de la tabla de mejores resultados?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Partida %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, partida %1: %2 punto</numerusform>
            <numerusform>Pebrix, partida %1: %2 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Introduce un número entero del 1 al 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Puesto	Nombre	Puntos	Fecha	Partida</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Número de partida (1 a 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Jugar partida número</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Fecha	Puntos	Movimientos	Partida</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>¿Quitar todas las partidas del historial? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – Página web</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix es un rompecabezas de bolas de colores en un tablero de 8 × 8 casillas. Mueve una bola a cualquier casilla libre que pueda alcanzar; forma una línea de cuatro o más bolas de un mismo color en una fila, una columna o una diagonal y desaparecerán sumando puntos. Tras cada movimiento que no puntúa, llegan bolas nuevas. La partida termina cuando el tablero está lleno.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Se juega en el navegador, en el móvil y sin conexión, y se instala como aplicación desde el menú del navegador. También hay una versión de escritorio para Linux.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Jugar a Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Jugar la partida del día</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Partida del día</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Cada día tiene su propia partida numerada, con las mismas bolas para todos los que la juegan:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Partida %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Compara tus puntos con los de tus amigos.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix es software libre con licencia MIT:</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut such as Ctrl+N, as desktops of the language name it (German &quot;Strg&quot;).</extracomment>
        <translation>Control</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key in a shortcut, as desktops of the language name it.</extracomment>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Alt</source>
        <extracomment>The Alt key in a shortcut, as desktops of the language name it.</extracomment>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Arte prehistórico</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>&amp;Piedras</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>&amp;Flores</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Nieve</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Flores f&amp;rescas</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>&amp;Multicolor</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>&amp;Hierba</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Naranja</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul &amp;claro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul &amp;oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Rosa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Animación</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>&amp;Mostrar las siguientes bolas</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Elegir las &amp;bolas</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Imagen de fondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>&amp;Elegir el color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>&amp;300%</translation>
    </message>
    <message>
        <source>&amp;About Pebrix...</source>
        <translation>&amp;Acerca de Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>&amp;Página web</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>A&amp;yuda	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animar los mo&amp;vimientos</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>&amp;Mejores resultados...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Co&amp;ntinuar la última partida al abrir</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Mostrar las &amp;casillas alcanzables</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Jugar partida número...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Partida del &amp;día</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>P&amp;ista	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>&amp;Ver jugar al ordenador</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>El historial de tus partidas estaba dañado. Se ha apartado y se ha empezado uno nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d partida no se pudo guardar en el historial y se pierde</numerusform>
            <numerusform>%d partidas no se pudieron guardar en el historial y se pierden</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>La dirección pide un número de partida que no existe (los números van del 1 al 999999999). En su lugar empieza una partida normal.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>No se puede repetir esta partida: sus movimientos no se guardaron.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix se ha cerrado.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Volver a jugar</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Tu resultado para compartir</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Tablero de Pebrix</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>¡Más
juegos!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>¿Empezar una partida nueva? Esta (%1 punto) terminará.</numerusform>
            <numerusform>¿Empezar una partida nueva? Esta (%1 puntos) terminará.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – repetición, paso %2 de %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Último paso</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Terminar la repetición</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Compartir el enlace de la repetición</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Enlace de la repetición para compartir</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Partidas jugadas: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Partidas terminadas: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Puntuación media: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Puntuación mediana: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Mejor puntuación: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Movimientos de media: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Partida del día %1: puntuación %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Partida del día %1: aún sin jugar</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Racha actual (días): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Racha más larga (días): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Puntuaciones (* la última partida): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Últimas puntuaciones: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix está abierto en otra pestaña.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Ahora Pebrix se juega en otra pestaña.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Jugar aquí</translation>
    </message>
</context>
</TS>
