export declare const SUBSYSTEMS: readonly string[];
export declare const PAGE_SUBSYSTEMS: readonly string[];
export declare const LAYERS: readonly string[];
export declare const SHARED_MAY_IMPORT: readonly string[];
export declare const ENTRY: string;
export declare const ALLOWED_EDGES: readonly (readonly [string, string])[];
