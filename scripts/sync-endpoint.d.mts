export const MAKER_SYNC_URL: string;
export const MAKER_FORMER_HOST: string;
export function syncDefines(url?: string, formerHost?: string): Record<string, string>;
