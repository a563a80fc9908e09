export declare function sharedPieces(indexHtml: string): Map<string, string>;
export declare function composeManual(indexHtml: string, kidsTemplate: string): { index: string; kids: string };
export declare function readManual(folder: string): { index: string; kids: string };
