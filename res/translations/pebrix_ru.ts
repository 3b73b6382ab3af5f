<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>красный круг</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>синий месяц</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>фиолетовый треугольник</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>бирюзовый ромб</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>зелёный крест</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>оранжевая звезда</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>красное солнце</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>синяя рыба</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>фиолетовая спираль</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>бирюзовый охотник</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>зелёный олень</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>оранжевая ладонь</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>красная яшма</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>синий лазурит</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>фиолетовый аметист</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>бирюзовая бирюза</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>зелёный малахит</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>оранжевый тигровый глаз</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>красный цветок</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>синий цветок-звезда</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>фиолетовый тюльпан</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>бирюзовая ромашка</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>зелёный трилистник</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>оранжевая розетка</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>красная снежинка</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>синяя ледяная пластинка</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>фиолетовая снежинка с бусинами</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>бирюзовая ледяная звезда</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>зелёная снежинка в кольце</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>оранжевый ледяной треугольник</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>красная роза</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>синий лён</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>фиолетовые анютины глазки</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>жёлтый подсолнух</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>белая ромашка</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>оранжевая гербера</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>красное сердце</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>синий щит</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>фиолетовая пуговица</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>бирюзовая капля</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>зелёный значок</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>оранжевый цветок</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, выбрано</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, следующий шар: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, можно дойти</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Перемещено: %1 в строку %2, столбец %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Убрана линия из %1 шара: %2.</numerusform>
            <numerusform>Убрана линия из %1 шаров: %2.</numerusform>
            <numerusform>Убрана линия из %1 шаров: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 очко, счёт %2.</numerusform>
            <numerusform>%1 очка, счёт %2.</numerusform>
            <numerusform>%1 очков, счёт %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Новые шары: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 в строке %2, столбце %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Нет пути.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Ход отменён.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Игра окончена, %1 очко.</numerusform>
            <numerusform>Игра окончена, %1 очка.</numerusform>
            <numerusform>Игра окончена, %1 очков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт программы</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Подсказка: переместите %1 из строки %2, столбца %3 в строку %4, столбец %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Выбор снят.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Шар не выбран: сначала выберите шар.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Очки %1, рекорд %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d очко</numerusform>
            <numerusform>%d очка</numerusform>
            <numerusform>%d очков</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Справка Pebrix</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Puzzle game</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Move coloured balls into lines of four or more</source>
        <translation>Собирайте цветные шары в линии по четыре и больше</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>головоломка;шары;линии;цвета;поле;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix — головоломка с цветными шарами на поле 8 × 8. Выберите шар щелчком, затем щёлкните по пустой клетке, до которой он может добраться по пустым клеткам: шар переместится туда. Четыре и более шара одного цвета в строке, столбце или по диагонали исчезают и приносят очки.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>После каждого хода на поле падают три объявленных шара, а игра заканчивается, когда поле почти заполнено. Любой ход можно отменить. На выбор семь наборов шаров, четыре фона и пять цветов панели.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Игра в разгаре: шары «Снег» на синем фоне</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>Шары «Камни» на фоне травы</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Вы набрали %d очко</numerusform>
            <numerusform>Вы набрали %d очка</numerusform>
            <numerusform>Вы набрали %d очков</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix, версия 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Новый рекорд! Пожалуйста, введите своё имя.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>О программе Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d результат ждёт сохранения</numerusform>
            <numerusform>%d результата ждут сохранения</numerusform>
            <numerusform>%d результатов ждут сохранения</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>Историю нельзя записать здесь.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Другой запущенный Pebrix сейчас записывает историю.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>Историю нельзя открыть.</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Очистить лучшие результаты</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Очистить…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Удалить все результаты из таблицы лучших результатов?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Игра %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, игра %1: %2 очко</numerusform>
            <numerusform>Pebrix, игра %1: %2 очка</numerusform>
            <numerusform>Pebrix, игра %1: %2 очков</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Введите целое число от 1 до 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Место	Имя	Очки	Дата	Игра</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Номер игры (от 1 до 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Игра по номеру</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Date	Points	Moves	Game</source>
        <translation>Дата	Очки	Ходы	Игра</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Очистить историю…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Удалить все игры из истории? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повтор</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Pebrix – home page</source>
        <extracomment>The title of the site&apos;s home page (the browser&apos;s tab shows it).</extracomment>
        <translation>Pebrix — сайт программы</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix — головоломка с цветными шарами на поле 8 × 8 клеток. Переместите шар в любую свободную клетку, до которой он может добраться; выстройте в линию четыре или больше шаров одного цвета — в строке, столбце или по диагонали, и они исчезнут, принеся очки. После каждого хода без очков появляются новые шары. Игра заканчивается, когда поле заполнено.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Игра работает в браузере, на телефонах и без сети, и её можно установить как приложение из меню браузера. Есть также настольная версия для Linux.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Играть в Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Игра дня</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Игра дня</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>У каждого дня есть своя игра с номером, с одними и теми же шарами для всех, кто в неё играет:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Игра %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Сравните свои очки с очками друзей.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix — свободная программа под лицензией MIT:</translation>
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
        <translation>&amp;Новая игра	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Первобытное искусство</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>&amp;Камни</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Ц&amp;веты</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Снег</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Св&amp;ежие цветы</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>&amp;Разноцветные</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>С&amp;тандартный</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Т&amp;рава</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>С&amp;иний</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Оранжевый</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>&amp;Голубой</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>&amp;Тёмно-синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Зелёный</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Розовый</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>&amp;Показывать следующие шары</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>&amp;Выбрать шары</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать &amp;цвет</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Автоматически</translation>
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
        <translation>&amp;О программе Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт &amp;программы</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>&amp;Справка	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Анимировать &amp;ходы</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>&amp;Лучшие результаты...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Продолжать последнюю &amp;игру</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Показывать &amp;доступные клетки</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Игра по номеру...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Игра &amp;дня</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>По&amp;дсказка	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>Смотреть игру &amp;компьютера</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>&amp;Статистика...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось открыть справку.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>История ваших игр была повреждена. Она отложена в сторону, и начата новая.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d игру не удалось сохранить в истории, она потеряна</numerusform>
            <numerusform>%d игры не удалось сохранить в истории, они потеряны</numerusform>
            <numerusform>%d игр не удалось сохранить в истории, они потеряны</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>В адресе указан номер игры, которого нет (номера идут от 1 до 999999999). Вместо неё начинается обычная игра.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Эту игру нельзя повторить: её ходы не сохранились.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix завершил работу.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Играть снова</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Ваш результат, чтобы поделиться</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>For screen readers: the name of the menu bar.</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Pebrix board</source>
        <extracomment>For screen readers: the name of the picture of the game (board and panel).</extracomment>
        <translation>Поле Pebrix</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>NEW</source>
        <extracomment>The new-game button at the top of the side panel: capitals, short (the button is 144 pixels wide at 20 pixels a letter height).</extracomment>
        <translation>НОВАЯ</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>The label above the field that shows the score, with its colon as the language writes it.</extracomment>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>The label above the field that shows the best result so far, with its colon.</extracomment>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>Get more
games!</source>
        <extracomment>The large button at the bottom of the side panel that opens the home page with more games: two short lines, separated by the line break.</extracomment>
        <translation>Больше
игр!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Новая игра? Текущая (%1 очко) закончится.</numerusform>
            <numerusform>Новая игра? Текущая (%1 очка) закончится.</numerusform>
            <numerusform>Новая игра? Текущая (%1 очков) закончится.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – повтор, шаг %2 из %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Первый шаг</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Предыдущий шаг</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Последний шаг</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Закончить повтор</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Поделиться ссылкой на повтор</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Ссылка на повтор, чтобы поделиться</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Сыграно игр: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Завершено игр: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Средний счёт: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Медиана счёта: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Лучший счёт: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Ходов в среднем: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Игра дня %1: счёт %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Игра дня %1: ещё не сыграна</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Текущая серия (дней): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Самая длинная серия (дней): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Очки (* последняя игра): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Последние очки: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix открыт в другой вкладке.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Теперь в Pebrix играют в другой вкладке.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Играть здесь</translation>
    </message>
</context>
</TS>
