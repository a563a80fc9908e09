// The update feed the test builds name: a closed loopback port, so no test reaches outside this
// machine. Tests that answer the feed intercept this address (and the maker's, for a build without it).
export const TEST_UPDATE_FEED = 'http://127.0.0.1:9/barnlow-update.json';
export const TEST_UPDATE_ORIGIN = new URL(TEST_UPDATE_FEED).origin;
