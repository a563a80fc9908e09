// Replaced at build time with the program's version.
declare const __APP_VERSION__: string;
