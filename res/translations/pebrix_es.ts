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
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Mejor resultado.</translation>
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
        <translation>¿Quitar todos los resultados de la tabla de mejores resultados?</translation>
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
        <translation>Colores</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Arte prehistórico</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Piedras</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Flores frescas</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Hierba</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Mostrar las siguientes</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Elegir las bolas</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Elegir el color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300%</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>&amp;About Pebrix...</source>
        <translation>&amp;Acerca de Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Ayuda	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animar los movimientos</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Mejores resultados...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Continuar la última partida</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Mostrar las casillas alcanzables</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>Jugar partida número...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Partida del día</translation>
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
