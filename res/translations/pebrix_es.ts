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
        <translation>%1, viene %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, alcanzable</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Movimiento: %1 a la fila %2, columna %3.</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>Línea de %1 eliminada: %2.</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>%1 puntos, puntuación %2.</translation>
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
    <message>
        <source>Game over, %1 points.</source>
        <translation>Fin de la partida, %1 puntos.</translation>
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
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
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
        <source>Rank	Name	Points	Date</source>
        <translation>Puesto	Nombre	Puntos	Fecha</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>¿Quitar todos los resultados de la tabla de mejores resultados?</translation>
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
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
</context>
</TS>
