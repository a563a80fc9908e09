export declare const repoRoot: string;
export declare function appVersion(): string;
