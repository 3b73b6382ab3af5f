<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>círculo vermelho</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>lua azul</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>triângulo roxo</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>losango verde-azulado</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>cruz verde</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>estrela laranja</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>sol vermelho</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>peixe azul</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>espiral roxa</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>caçador verde-azulado</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>cervo verde</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>mão laranja</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>jaspe vermelho</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>lápis-lazúli azul</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>ametista roxa</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>turquesa verde-azulada</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>malaquita verde</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>olho-de-tigre laranja</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>flor vermelha</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>flor-estrela azul</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>tulipa roxa</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>margarida verde-azulada</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>trevo verde</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>roseta laranja</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>floco de neve vermelho</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>placa de gelo azul</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>floco perolado roxo</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>estrela de gelo verde-azulada</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>floco verde num anel</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>triângulo de gelo laranja</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>rosa vermelha</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>linho azul</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>amor-perfeito roxo</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>girassol amarelo</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>margarida branca</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>gérbera laranja</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>coração vermelho</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>escudo azul</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>botão roxo</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>gota verde-azulada</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>distintivo verde</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>flor laranja</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, selecionada</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, vem %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, alcançável</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Jogada: %1 para a linha %2, coluna %3.</translation>
    </message>
    <message>
        <source>Line of %1 removed: %2.</source>
        <translation>Linha de %1 removida: %2.</translation>
    </message>
    <message>
        <source>%1 points, score %2.</source>
        <translation>%1 pontos, placar %2.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Novas bolas: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Sem caminho.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Desfeito.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>Game over, %1 points.</source>
        <translation>Fim de jogo, %1 pontos.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página inicial</translation>
    </message>
</context>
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
        <source>Rank	Name	Points	Date</source>
        <translation>Posição	Nome	Pontos	Data</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Remover todos os resultados da tabela de melhores resultados?</translation>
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
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
</context>
</TS>
