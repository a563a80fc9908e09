// Where the program learns of new versions, fixed when the pages are built.
declare const __UPDATE_FEED__: string | undefined;

export const MAKER_WEB_HOST = 'barnlow.com';
export const MAKER_SITE = 'barnlow.com';
export const DOWNLOAD_PAGE = 'https://barnlow.com/get.html';
const DEFAULT_FEED = 'https://barnlow.com/updates/barnlow.json';

/** The feed URLs, first answer wins: one, set by the build (CMake `BARNLOW_UPDATE_FEED`). */
export const UPDATE_FEEDS: readonly string[] = [typeof __UPDATE_FEED__ === 'string' && __UPDATE_FEED__ !== '' ? __UPDATE_FEED__ : DEFAULT_FEED];
