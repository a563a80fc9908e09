/** The program's version; comes from the one VERSION file at build time. */
export const APP_VERSION: string = __APP_VERSION__;
