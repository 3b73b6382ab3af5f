<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Ajuda do Pebrix</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Jogo de quebra-cabeça</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Mova bolas coloridas para formar linhas de quatro ou mais</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>quebra-cabeça;bolas;linhas;cores;tabuleiro;</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>Você fez %d pontos</translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix versão 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Novo MELHOR resultado! Digite seu nome, por favor.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Sobre o Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Fim de jogo.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Melhor resultado.</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Melhores resultados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Apagar os melhores resultados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Apagar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Remover todos os resultados da tabela de melhores resultados?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Partida %d</translation>
    </message>
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix, partida %1: %2 pontos</translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Digite um número inteiro de 1 a 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Posição	Nome	Pontos	Data	Partida</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Número da partida (1 a 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Jogar partida número</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Novo jogo	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Arte primitiva</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Pedras</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Flores frescas</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Colorido</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Grama</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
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
        <translation>Animação</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Mostrar as próximas</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Escolher as bolas</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Escolher a cor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>&amp;Sobre o Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Ajuda	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animar os movimentos</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Melhores resultados...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Continuar o último jogo</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Mostrar as casas alcançáveis</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>Jogar partida número...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Partida do dia</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>O endereço pede um número de partida que não existe (os números vão de 1 a 999999999). Em vez disso, começa uma partida comum.</translation>
    </message>
</context>
</TS>
