CREATE TABLE table_book (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, book_name TEXT NOT NULL, book_publishdate TEXT, book_price TEXT, book_author INTEGER, book_publisher INTEGER, book_borrowto TEXT, book_borrowdate TEXT, book_isbn10 TEXT, book_isbn13 TEXT, book_description INTEGER, book_thumbnail INTEGER, book_regal INTEGER, book_regalfach INTEGER);
CREATE TABLE table_author (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, author_lastname TEXT NOT NULL, author_firstname TEXT, author_birthdate TEXT, author_birthplace TEXT, author_deathdate TEXT, author_url TEXT, author_remarks TEXT);
CREATE TABLE table_publisher (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, publisher_name TEXT NOT NULL, publisher_location TEXT, publisher_foundingyear TEXT, publisher_expired_takenover TEXT, publisher_programfocus TEXT, publisher_url TEXT, publisher_remarks TEXT);
CREATE TABLE table_regal (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, regal_name TEXT NOT NULL);
INSERT INTO table_author (author_lastname, author_firstname) VALUES ('Kästner', 'Erich');
INSERT INTO table_publisher (publisher_name, publisher_location) VALUES ('Atrium', 'Zürich');
INSERT INTO table_regal (regal_name) VALUES ('Wohnzimmer');
INSERT INTO table_book (book_name, book_author, book_publisher, book_borrowto, book_isbn13, book_regal) VALUES ('Emil und die Detektive', 1, 1, 'Jürgen', '9783791530123', 1);
INSERT INTO table_book (book_name, book_publishdate) VALUES ('Das fliegende Klassenzimmer', '1933');
