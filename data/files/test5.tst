"Where are you going?" asked Maria, looking up from a book.
"To the station," said Tom. "My train leaves at ten past."
"Don't forget your umbrella; the radio says it will rain."
He laughed. "I never forget it, except when it rains!"
Maria shook her head and went back to her crossword puzzle.
Seven letters, "a person who travels": she wrote VOYAGER.
At the station Tom found the platform crowded and noisy.
The train was late, of course, and the rain began to fall.
He thought of his umbrella, hanging by the door at home.
"Next time," he promised himself, "I will listen to Maria."
