export function usePrivateHome(): string;
