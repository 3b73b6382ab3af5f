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
        <translation>%1, próxima bola: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, alcançável</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Jogada: %1 para a linha %2, coluna %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Fileira de %1 bola removida: %2.</numerusform>
            <numerusform>Fileira de %1 bolas removida: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 ponto, placar %2.</numerusform>
            <numerusform>%1 pontos, placar %2.</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Fim de jogo, %1 ponto.</numerusform>
            <numerusform>Fim de jogo, %1 pontos.</numerusform>
        </translation>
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
        <translation>Site</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Dica: mova %1 da linha %2, coluna %3 para a linha %4, coluna %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Seleção desfeita.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Nenhuma bola selecionada: escolha uma bola primeiro.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Pontos %1, recorde %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d ponto</numerusform>
            <numerusform>%d pontos</numerusform>
        </translation>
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
        <translation>Mova bolas coloridas para formar fileiras de quatro ou mais</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>quebra-cabeça;bolas;fileiras;cores;tabuleiro;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix é um quebra-cabeça de bolas coloridas em um tabuleiro de 8 × 8. Selecione uma bola com um clique e depois clique em uma casa vazia que ela possa alcançar por casas vazias: ela vai para lá. Quatro ou mais bolas da mesma cor em uma linha, coluna ou diagonal desaparecem e valem pontos.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Depois de cada jogada, três bolas anunciadas caem no tabuleiro, e o jogo termina quando o tabuleiro está quase cheio. Toda jogada pode ser desfeita. Há sete conjuntos de bolas, quatro fundos e cinco cores de painel para escolher.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Um jogo em andamento com as bolas “Neve” sobre o fundo azul</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>O conjunto de bolas “Pedras” sobre a grama</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Você fez %d ponto</numerusform>
            <numerusform>Você fez %d pontos</numerusform>
        </translation>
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
        <translation>Novo recorde! Digite seu nome, por favor.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Sobre o Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Melhores resultados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d resultado aguardando gravação</numerusform>
            <numerusform>%d resultados aguardando gravação</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>O histórico não pode ser gravado aqui.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Outro Pebrix em execução está gravando o histórico.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>O histórico não pode ser aberto.</translation>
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
        <translation>Apagar todos os resultados da tabela de melhores resultados?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Jogo %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, jogo %1: %2 ponto</numerusform>
            <numerusform>Pebrix, jogo %1: %2 pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Digite um número inteiro de 1 a 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Posição	Nome	Pontos	Data	Jogo</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Número do jogo (1 a 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Jogar por número</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Data	Pontos	Jogadas	Jogo</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Remover todos os jogos do histórico? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rever</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix – Site</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix é um quebra-cabeça de bolas coloridas num tabuleiro de 8 × 8 casas. Mova uma bola para qualquer casa livre que ela possa alcançar; forme uma fileira de quatro ou mais bolas da mesma cor numa linha, numa coluna ou numa diagonal e elas somem e marcam pontos. Depois de cada jogada que não marca pontos, chegam bolas novas. O jogo termina quando o tabuleiro fica cheio.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Ele roda no navegador, em celulares e offline, e pode ser instalado como app pelo menu do navegador. Também há uma versão para desktop no Linux.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Jogar Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Jogar o jogo do dia</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Jogo do dia</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Cada dia tem um jogo numerado próprio, com as mesmas bolas para todos que o jogam:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Jogo %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Compare seus pontos com os dos seus amigos.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix é software livre sob a licença MIT:</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut such as Ctrl+N, as desktops of the language name it (German &quot;Strg&quot;).</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>The Shift key in a shortcut, as desktops of the language name it.</extracomment>
        <translation>Shift</translation>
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
        <translation>&amp;Novo jogo	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Cores</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Arte primitiva</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>&amp;Pedras</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>&amp;Flores</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Neve</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Flores f&amp;rescas</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>C&amp;olorido</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>&amp;Grama</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Laranja</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul-&amp;claro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-&amp;escuro</translation>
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
        <translation>&amp;Animação</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>&amp;Mostrar as próximas bolas</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Escolher as &amp;bolas</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Imagem de fundo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>&amp;Escolher a cor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Tamanho</translation>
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
        <translation>&amp;Sobre o Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>S&amp;ite</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>A&amp;juda	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Animar os mo&amp;vimentos</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>&amp;Melhores resultados...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>&amp;Continuar o último jogo ao abrir</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Mostrar as casas a&amp;lcançáveis</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Jogar por número...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Jogo do &amp;dia</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>&amp;Dica	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>&amp;Ver o computador jogar</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>O histórico das suas partidas estava danificado. Ele foi posto de lado e um novo foi iniciado.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d partida não pôde ser salva no histórico e foi perdida</numerusform>
            <numerusform>%d partidas não puderam ser salvas no histórico e foram perdidas</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>O endereço pede um número de jogo que não existe (os números vão de 1 a 999999999). Em vez disso, começa um jogo comum.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Não é possível rever este jogo: as jogadas não foram guardadas.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>O Pebrix foi encerrado.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Seu resultado para compartilhar</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Tabuleiro do Pebrix</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>NOVO</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>Recorde:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>Mais
jogos!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Começar um novo jogo? Este (%1 ponto) vai terminar.</numerusform>
            <numerusform>Começar um novo jogo? Este (%1 pontos) vai terminar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – rever, passo %2 de %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Primeiro passo</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Passo anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Último passo</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Parar de rever</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Compartilhar o link para rever o jogo</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Link para rever o jogo, para compartilhar</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Jogos jogados: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Jogos terminados: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Pontuação média: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Pontuação mediana: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Melhor pontuação: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Jogadas em média: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Jogo do dia %1: pontuação %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Jogo do dia %1: ainda não jogado</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Sequência atual (dias): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Maior sequência (dias): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Pontuações (* o último jogo): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Últimas pontuações: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>O Pebrix está aberto em outra aba.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Agora o Pebrix está sendo jogado em outra aba.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Jogar aqui</translation>
    </message>
</context>
</TS>
