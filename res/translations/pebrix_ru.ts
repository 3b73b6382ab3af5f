<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>You have %d points</source>
        <translation>Набрано очков: %d</translation>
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
        <translation>Новый РЕКОРД! Пожалуйста, введите своё имя.</translation>
    </message>
    <message>
        <source>About Pebrix</source>
        <translation>О программе Pebrix</translation>
    </message>
    <message>
        <source>Game Over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>Best results.</source>
        <translation>Рекорд.</translation>
    </message>
    <message>
        <source>Best Results</source>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
    <message>
        <source>Pebrix, game %1: %2 points</source>
        <translation>Pebrix, игра %1: %2 очков</translation>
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
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Primeval art</source>
        <translation>Первобытное искусство</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Камни</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Цветы</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Fresh flowers</source>
        <translation>Свежие цветы</translation>
    </message>
    <message>
        <source>Colorful</source>
        <translation>Разноцветные</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Трава</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Show Next</source>
        <translation>Показывать следующие</translation>
    </message>
    <message>
        <source>Select Tiles</source>
        <translation>Выбрать шары</translation>
    </message>
    <message>
        <source>Back Picture</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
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
        <translation>&amp;О программе Pebrix...</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Справка	F1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Animate Moves</source>
        <translation>Анимировать ходы</translation>
    </message>
    <message>
        <source>Best Results...</source>
        <translation>Лучшие результаты...</translation>
    </message>
    <message>
        <source>Continue Last Game</source>
        <translation>Продолжать последнюю игру</translation>
    </message>
    <message>
        <source>Show Reachable Cells</source>
        <translation>Показывать доступные клетки</translation>
    </message>
    <message>
        <source>Play Game Number...</source>
        <translation>Игра по номеру...</translation>
    </message>
    <message>
        <source>Today&apos;s Game</source>
        <translation>Игра дня</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось открыть справку.</translation>
    </message>
    <message>
        <source>The address asks for a game number that does not exist (numbers run from 1 to 999999999). An ordinary game starts instead.</source>
        <translation>В адресе указан номер игры, которого нет (номера идут от 1 до 999999999). Вместо неё начинается обычная игра.</translation>
    </message>
</context>
</TS>
