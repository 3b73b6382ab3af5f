<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Accessible</name>
    <message>
        <source>red circle</source>
        <translation>червоне коло</translation>
    </message>
    <message>
        <source>blue moon</source>
        <translation>синій місяць</translation>
    </message>
    <message>
        <source>purple triangle</source>
        <translation>фіолетовий трикутник</translation>
    </message>
    <message>
        <source>teal diamond</source>
        <translation>бірюзовий ромб</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>зелений хрест</translation>
    </message>
    <message>
        <source>orange star</source>
        <translation>помаранчева зірка</translation>
    </message>
    <message>
        <source>red sun</source>
        <translation>червоне сонце</translation>
    </message>
    <message>
        <source>blue fish</source>
        <translation>синя риба</translation>
    </message>
    <message>
        <source>purple spiral</source>
        <translation>фіолетова спіраль</translation>
    </message>
    <message>
        <source>teal hunter</source>
        <translation>бірюзовий мисливець</translation>
    </message>
    <message>
        <source>green deer</source>
        <translation>зелений олень</translation>
    </message>
    <message>
        <source>orange hand</source>
        <translation>помаранчева долоня</translation>
    </message>
    <message>
        <source>red jasper</source>
        <translation>червона яшма</translation>
    </message>
    <message>
        <source>blue lapis</source>
        <translation>синій лазурит</translation>
    </message>
    <message>
        <source>purple amethyst</source>
        <translation>фіолетовий аметист</translation>
    </message>
    <message>
        <source>teal turquoise</source>
        <translation>бірюзова бірюза</translation>
    </message>
    <message>
        <source>green malachite</source>
        <translation>зелений малахіт</translation>
    </message>
    <message>
        <source>orange tiger&apos;s eye</source>
        <translation>помаранчеве тигрове око</translation>
    </message>
    <message>
        <source>red blossom</source>
        <translation>червона квітка</translation>
    </message>
    <message>
        <source>blue star flower</source>
        <translation>синя квітка-зірка</translation>
    </message>
    <message>
        <source>purple tulip</source>
        <translation>фіолетовий тюльпан</translation>
    </message>
    <message>
        <source>teal daisy</source>
        <translation>бірюзова ромашка</translation>
    </message>
    <message>
        <source>green trefoil</source>
        <translation>зелена конюшина</translation>
    </message>
    <message>
        <source>orange rosette</source>
        <translation>помаранчева розетка</translation>
    </message>
    <message>
        <source>red snowflake</source>
        <translation>червона сніжинка</translation>
    </message>
    <message>
        <source>blue ice plate</source>
        <translation>синя крижана пластинка</translation>
    </message>
    <message>
        <source>purple beaded flake</source>
        <translation>фіолетова сніжинка з намистинами</translation>
    </message>
    <message>
        <source>teal ice star</source>
        <translation>бірюзова крижана зірка</translation>
    </message>
    <message>
        <source>green ringed flake</source>
        <translation>зелена сніжинка в кільці</translation>
    </message>
    <message>
        <source>orange ice triangle</source>
        <translation>помаранчевий крижаний трикутник</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>червона троянда</translation>
    </message>
    <message>
        <source>blue flax</source>
        <translation>синій льон</translation>
    </message>
    <message>
        <source>purple pansy</source>
        <translation>фіолетові братки</translation>
    </message>
    <message>
        <source>yellow sunflower</source>
        <translation>жовтий соняшник</translation>
    </message>
    <message>
        <source>white daisy</source>
        <translation>біла ромашка</translation>
    </message>
    <message>
        <source>orange gerbera</source>
        <translation>помаранчева гербера</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>червоне серце</translation>
    </message>
    <message>
        <source>blue shield</source>
        <translation>синій щит</translation>
    </message>
    <message>
        <source>purple button</source>
        <translation>фіолетовий ґудзик</translation>
    </message>
    <message>
        <source>teal drop</source>
        <translation>бірюзова крапля</translation>
    </message>
    <message>
        <source>green badge</source>
        <translation>зелений значок</translation>
    </message>
    <message>
        <source>orange flower</source>
        <translation>помаранчева квітка</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, вибрано</translation>
    </message>
    <message>
        <source>%1, %2 coming</source>
        <translation>%1, наступна куля: %2</translation>
    </message>
    <message>
        <source>%1, reachable</source>
        <translation>%1, можна дійти</translation>
    </message>
    <message>
        <source>Moved %1 to row %2, column %3.</source>
        <translation>Переміщено: %1 у рядок %2, стовпець %3.</translation>
    </message>
    <message numerus="yes">
        <source>Line of %1 removed: %2.</source>
        <translation>
            <numerusform>Прибрано лінію з %1 кулі: %2.</numerusform>
            <numerusform>Прибрано лінію з %1 куль: %2.</numerusform>
            <numerusform>Прибрано лінію з %1 куль: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points, score %2.</source>
        <translation>
            <numerusform>%1 очко, рахунок %2.</numerusform>
            <numerusform>%1 очки, рахунок %2.</numerusform>
            <numerusform>%1 очок, рахунок %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Нові кулі: %1.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3</source>
        <translation>%1 у рядку %2, стовпці %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>No path.</source>
        <translation>Немає шляху.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <translation>Хід скасовано.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Нова гра.</translation>
    </message>
    <message numerus="yes">
        <source>Game over, %1 points.</source>
        <translation>
            <numerusform>Гру закінчено, %1 очко.</numerusform>
            <numerusform>Гру закінчено, %1 очки.</numerusform>
            <numerusform>Гру закінчено, %1 очок.</numerusform>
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
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт програми</translation>
    </message>
    <message>
        <source>Hint: move %1 from row %2, column %3 to row %4, column %5.</source>
        <translation>Підказка: перемістіть %1 з рядка %2, стовпця %3 у рядок %4, стовпець %5.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Вибір скасовано.</translation>
    </message>
    <message>
        <source>No ball selected: choose a ball first.</source>
        <translation>Кулю не вибрано: спочатку виберіть кулю.</translation>
    </message>
    <message>
        <source>Points %1, best %2.</source>
        <translation>Очки %1, рекорд %2.</translation>
    </message>
    <message numerus="yes">
        <source>%d points</source>
        <translation>
            <numerusform>%d очко</numerusform>
            <numerusform>%d очки</numerusform>
            <numerusform>%d очок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Pebrix Help</source>
        <translation>Довідка Pebrix</translation>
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
        <translation>Збирайте кольорові кулі в лінії по чотири й більше</translation>
    </message>
    <message>
        <source>puzzle;balls;lines;colors;board;</source>
        <translation>головоломка;кулі;лінії;кольори;поле;</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Select a ball with a click, then click an empty cell it can reach through empty cells: it moves there. Four or more balls of one colour in a row, column or diagonal vanish and score points.</source>
        <translation>Pebrix — головоломка з кольоровими кулями на полі 8 × 8. Виберіть кулю клацанням, потім клацніть порожню клітинку, до якої вона може дістатися порожніми клітинками: куля переміститься туди. Чотири й більше кулі одного кольору в рядку, стовпці чи по діагоналі зникають і приносять очки.</translation>
    </message>
    <message>
        <source>After every move three announced balls drop onto the board, and the game ends when the board is nearly full. Every move can be taken back. Seven ball sets, four backgrounds and five panel colours are there to choose from.</source>
        <translation>Після кожного ходу на поле падають три оголошені кулі, а гра закінчується, коли поле майже заповнене. Будь-який хід можна скасувати. На вибір сім наборів куль, чотири тла та п’ять кольорів панелі.</translation>
    </message>
    <message>
        <source>A game in progress with the Snow balls on the blue background</source>
        <translation>Гра в розпалі: кулі «Сніг» на синьому тлі</translation>
    </message>
    <message>
        <source>The Stones ball set on grass</source>
        <translation>Кулі «Камені» на тлі трави</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message numerus="yes">
        <source>You have %d points</source>
        <translation>
            <numerusform>Ви набрали %d очко</numerusform>
            <numerusform>Ви набрали %d очки</numerusform>
            <numerusform>Ви набрали %d очок</numerusform>
        </translation>
    </message>
    <message>
        <source>Pebrix Version 1.67</source>
        <translation>Pebrix, версія 1.67</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Visit home page</source>
        <translation>Відвідати сайт</translation>
    </message>
    <message>
        <source>It is new BEST result, enter your name, please.</source>
        <translation>Новий рекорд! Будь ласка, введіть своє ім’я.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>Про Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Найкращі результати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>Results waiting to be stored: %d</source>
        <translation>
            <numerusform>%d результат чекає на збереження</numerusform>
            <numerusform>%d результати чекають на збереження</numerusform>
            <numerusform>%d результатів чекають на збереження</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заповнений.</translation>
    </message>
    <message>
        <source>The history cannot be written here.</source>
        <translation>Історію не можна записати тут.</translation>
    </message>
    <message>
        <source>Another running Pebrix is writing the history.</source>
        <translation>Інший запущений Pebrix зараз записує історію.</translation>
    </message>
    <message>
        <source>The history cannot be opened.</source>
        <translation>Історію не можна відкрити.</translation>
    </message>
    <message>
        <source>Clear Best Results</source>
        <translation>Очистити найкращі результати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Очистити…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Remove every result from the table of best results?</source>
        <translation>Видалити всі результати з таблиці найкращих результатів?</translation>
    </message>
    <message>
        <source>Game %d</source>
        <translation>Гра %d</translation>
    </message>
    <message numerus="yes">
        <source>Pebrix, game %1: %2 points</source>
        <translation>
            <numerusform>Pebrix, гра %1: %2 очко</numerusform>
            <numerusform>Pebrix, гра %1: %2 очки</numerusform>
            <numerusform>Pebrix, гра %1: %2 очок</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a whole number from 1 to 999999999.</source>
        <translation>Введіть ціле число від 1 до 999999999.</translation>
    </message>
    <message>
        <source>Rank	Name	Points	Date	Game</source>
        <translation>Місце	Ім’я	Очки	Дата	Гра</translation>
    </message>
    <message>
        <source>Game number (1 to 999999999):</source>
        <translation>Номер гри (від 1 до 999999999):</translation>
    </message>
    <message>
        <source>Play Game Number</source>
        <translation>Гра за номером</translation>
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
        <translation>Дата	Очки	Ходи	Гра</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Очистити історію…</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Remove every game from the history? This cannot be undone.</source>
        <translation>Видалити всі ігри з історії? Цю дію не можна скасувати.</translation>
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
        <translation>Pebrix — сайт програми</translation>
    </message>
    <message>
        <source>Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any empty cell it can reach; line up four or more balls of one colour in a row, a column or a diagonal and they vanish and score. After every move that scores nothing, new balls arrive. The game ends when the board is full.</source>
        <extracomment>The home page&apos;s first paragraph: what the game is.</extracomment>
        <translation>Pebrix — головоломка з кольоровими кулями на полі 8 × 8 клітинок. Перемістіть кулю в будь-яку вільну клітинку, до якої вона може дістатися; вишикуйте в лінію чотири або більше куль одного кольору — у рядку, стовпці чи по діагоналі, і вони зникнуть, принісши очки. Після кожного ходу без очок з’являються нові кулі. Гра закінчується, коли поле заповнене.</translation>
    </message>
    <message>
        <source>It plays in the browser, on phones and offline, and installs as an app from the browser&apos;s menu. There is a desktop version for Linux too.</source>
        <extracomment>The home page&apos;s second paragraph.</extracomment>
        <translation>Гра працює в браузері, на телефонах і без мережі, і її можна встановити як застосунок із меню браузера. Є також настільна версія для Linux.</translation>
    </message>
    <message>
        <source>Play Pebrix</source>
        <extracomment>The home page&apos;s link to the game.</extracomment>
        <translation>Грати в Pebrix</translation>
    </message>
    <message>
        <source>Play today&apos;s game</source>
        <extracomment>The home page&apos;s link to the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Гра дня</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The home page&apos;s link to the help page.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Today&apos;s game</source>
        <extracomment>A heading of the home page: the numbered game of the day (Today&apos;s Game).</extracomment>
        <translation>Гра дня</translation>
    </message>
    <message>
        <source>Every day has a numbered game of its own, the same balls for everybody who plays it:</source>
        <extracomment>Before the link to the numbered game of the day.</extracomment>
        <translation>Кожен день має свою гру з номером, з тими самими кулями для всіх, хто в неї грає:</translation>
    </message>
    <message>
        <source>Game %1</source>
        <extracomment>The link to the numbered game of the day; %1 is its number (the date, as 20261218).</extracomment>
        <translation>Гра %1</translation>
    </message>
    <message>
        <source>Compare your points with your friends&apos;.</source>
        <extracomment>After the link to the numbered game of the day.</extracomment>
        <translation>Порівняйте свої очки з очками друзів.</translation>
    </message>
    <message>
        <source>Licence</source>
        <extracomment>A heading of the home page, above the licence&apos;s text (which stays in English).</extracomment>
        <translation>Ліцензія</translation>
    </message>
    <message>
        <source>Pebrix is free software under the MIT licence:</source>
        <extracomment>Before the licence&apos;s text.</extracomment>
        <translation>Pebrix — вільна програма за ліцензією MIT:</translation>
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
        <translation>&amp;Нова гра	Ctrl+N</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>&amp;Кольори</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>&amp;Первісне мистецтво</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>К&amp;амені</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>К&amp;віти</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>&amp;Сніг</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Св&amp;іжі квіти</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>&amp;Барвисті</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>С&amp;тандартне</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Т&amp;рава</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>С&amp;инє</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>&amp;Помаранчевий</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>&amp;Блакитний</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>&amp;Темно-синій</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>&amp;Зелений</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>&amp;Рожевий</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>&amp;Анімація</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>&amp;Показувати наступні кулі</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>&amp;Вибрати кулі</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>&amp;Тло</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Вибрати &amp;колір</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>&amp;Розмір</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>&amp;Автоматично</translation>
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
        <translation>&amp;Про Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>&amp;Сайт програми</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>&amp;Довідка	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Анімувати &amp;ходи</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Най&amp;кращі результати...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Продовжувати &amp;останню гру</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Показувати &amp;досяжні клітинки</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>&amp;Гра за номером...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Гра &amp;дня</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Підка&amp;зка	H</translation>
    </message>
    <message>
        <source>&amp;Watch the Computer Play</source>
        <translation>Дивитися гру &amp;комп’ютера</translation>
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
        <translation>Не вдалося відкрити довідку.</translation>
    </message>
    <message>
        <source>The history of your games was damaged. It was set aside, and a new one was started.</source>
        <translation>Історія ваших ігор була пошкоджена. Її відкладено, і розпочато нову.</translation>
    </message>
    <message numerus="yes">
        <source>Games that could not be stored in the history and are lost: %d</source>
        <translation>
            <numerusform>%d гру не вдалося зберегти в історії, її втрачено</numerusform>
            <numerusform>%d гри не вдалося зберегти в історії, їх втрачено</numerusform>
            <numerusform>%d ігор не вдалося зберегти в історії, їх втрачено</numerusform>
        </translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>В адресі вказано номер гри, якого не існує (номери від 1 до 999999999). Натомість починається звичайна гра.</translation>
    </message>
    <message>
        <source>This game cannot be replayed: its moves were not kept.</source>
        <translation>Цю гру не можна повторити: її ходи не збереглися.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Help</source>
        <extracomment>The caption and name of the window that shows the help page over the game.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Pebrix has ended.</source>
        <extracomment>Shown when the game was ended (File &gt; Exit) in a browser tab that cannot close.</extracomment>
        <translation>Pebrix завершив роботу.</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>The button below &quot;Pebrix has ended.&quot;: loads the game again.</extracomment>
        <translation>Грати знову</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>The button that copies the line a finished numbered game offers to pass on.</extracomment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Your result to pass on</source>
        <extracomment>For screen readers: the name of the field holding that line.</extracomment>
        <translation>Ваш результат, щоб поділитися</translation>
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
        <translation>НОВА</translation>
    </message>
    <message>
        <source>UnDo</source>
        <extracomment>The button below the new-game button that takes the last move back: one short word.</extracomment>
        <translation>Скасувати</translation>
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
        <translation>Більше
ігор!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message numerus="yes">
        <source>Start a new game? This one (%1 points) will end.</source>
        <translation>
            <numerusform>Нова гра? Поточна (%1 очко) закінчиться.</numerusform>
            <numerusform>Нова гра? Поточна (%1 очки) закінчиться.</numerusform>
            <numerusform>Нова гра? Поточна (%1 очок) закінчиться.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>%1 – replay, step %2 of %3</source>
        <translation>%1 – повтор, крок %2 з %3</translation>
    </message>
    <message>
        <source>First step</source>
        <extracomment>The replay&apos;s button (under the game on the page) that shows the first position.</extracomment>
        <translation>Перший крок</translation>
    </message>
    <message>
        <source>Previous step</source>
        <extracomment>The replay&apos;s button that steps back one turn.</extracomment>
        <translation>Попередній крок</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The replay&apos;s button that plays the replay on, a turn at a time.</extracomment>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Next step</source>
        <extracomment>The replay&apos;s button that steps on one turn.</extracomment>
        <translation>Наступний крок</translation>
    </message>
    <message>
        <source>Last step</source>
        <extracomment>The replay&apos;s button that shows the last position.</extracomment>
        <translation>Останній крок</translation>
    </message>
    <message>
        <source>End replay</source>
        <extracomment>The replay&apos;s button that ends the replay and gives back the game in progress.</extracomment>
        <translation>Завершити повтор</translation>
    </message>
    <message>
        <source>Share the replay&apos;s link</source>
        <extracomment>The replay&apos;s button that passes on a link to the numbered game replayed (the system&apos;s share sheet, else the link copied and shown below the game).</extracomment>
        <translation>Поділитися посиланням на повтор</translation>
    </message>
    <message>
        <source>The replay&apos;s link to pass on</source>
        <extracomment>For screen readers: the name of the field below the game that holds that link.</extracomment>
        <translation>Посилання на повтор, щоб поділитися</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games played: %1</source>
        <translation>Зіграно ігор: %1</translation>
    </message>
    <message>
        <source>Games ended: %1</source>
        <translation>Завершено ігор: %1</translation>
    </message>
    <message>
        <source>Mean score: %1</source>
        <translation>Середній рахунок: %1</translation>
    </message>
    <message>
        <source>Median score: %1</source>
        <translation>Медіана рахунку: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Найкращий рахунок: %1</translation>
    </message>
    <message>
        <source>Mean moves: %1</source>
        <translation>Ходів у середньому: %1</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: score %2</source>
        <translation>Гра дня %1: рахунок %2</translation>
    </message>
    <message>
        <source>Today&apos;s Game %1: not played yet</source>
        <translation>Гра дня %1: ще не зіграна</translation>
    </message>
    <message>
        <source>Current daily streak: %1</source>
        <translation>Поточна серія (днів): %1</translation>
    </message>
    <message>
        <source>Longest daily streak: %1</source>
        <translation>Найдовша серія (днів): %1</translation>
    </message>
    <message>
        <source>Scores (* the last game): %1</source>
        <translation>Очки (* остання гра): %1</translation>
    </message>
    <message>
        <source>Last scores: %1</source>
        <translation>Останні очки: %1</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>Pebrix is open in another tab.</source>
        <extracomment>Shown in a second browser tab of the game while the first one plays it, above the button that takes the game over.</extracomment>
        <translation>Pebrix відкрито в іншій вкладці.</translation>
    </message>
    <message>
        <source>Pebrix is now played in another tab.</source>
        <extracomment>Shown in a browser tab whose game another tab has taken over, above the button that takes it back.</extracomment>
        <translation>Тепер у Pebrix грають в іншій вкладці.</translation>
    </message>
    <message>
        <source>Play here</source>
        <extracomment>The button that takes the game over from the other browser tab and plays it in this one.</extracomment>
        <translation>Грати тут</translation>
    </message>
</context>
</TS>
