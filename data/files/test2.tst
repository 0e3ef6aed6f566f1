A small town library opened its doors to readers in spring.
The building was once a bank, with a vault at the back.
Now the vault holds maps, old letters and local newspapers.
Children come after school to read and do their homework.
On Saturday mornings a retired teacher reads stories aloud.
The librarian keeps a list of books that readers ask for.
Each month a few of them arrive in a box from the city.
Visitors may borrow four books at a time for three weeks.
Many of them come back early and ask what else to read.
The town is proud of its library and hopes it will grow.
