// Summaries, charts and reports of the books.
