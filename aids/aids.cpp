// Shared entry aids: calendar, categories, filters, calculator, options, colours, help dialogs.
