// Replaced at build time with the program's version.
declare const __APP_VERSION__: string;
// Replaced at build time with the address of the sheet readers' worker script (left undefined where none is built).
declare const __SHEET_WORKER__: string | undefined;
// Replaced at build time with the sync relay's endpoint and its retired former host.
declare const __SYNC_DEFAULT_URL__: string;
declare const __SYNC_FORMER_HOST__: string;
// Replaced at build time with the farm sitter's web page (the base of a sitter link).
declare const __SITTER_PAGE__: string;
// Replaced at build time with the address of the PDF reader's worker script (left undefined where none is built).
declare const __PDF_WORKER__: string | undefined;
