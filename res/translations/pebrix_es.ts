<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <message>
        <source>You have %d points</source>
        <translation>Tienes %d puntos</translation>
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
        <translation>¡Nuevo MEJOR resultado! Escribe tu nombre, por favor.</translation>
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
        <translation>Mejor resultado</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The table could not be read; it is left as it is.</source>
        <translation>No se pudo leer la tabla; se deja como está.</translation>
    </message>
    <message>
        <source>The lock file .results.lock is not a file; results wait: %d</source>
        <translation>El archivo de bloqueo .results.lock no es un archivo; resultados en espera: %d</translation>
    </message>
    <message>
        <source>Results waiting to be stored: %d</source>
        <translation>Resultados pendientes de guardar: %d</translation>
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
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix, partida %1: %2 puntos</translation>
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
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nueva partida	Ctrl+N</translation>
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
        <translation>&amp;Mostrar las siguientes</translation>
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
        <translation>Co&amp;ntinuar la última partida</translation>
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
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>La dirección pide un número de partida que no existe (los números van del 1 al 999999999). En su lugar empieza una partida normal.</translation>
    </message>
</context>
</TS>
