// The celebrations' services as core's registries know them: declared here, registered in register.ts.

declare module '../core/shell/service-registry' {
  interface ShellServices {
    /** Plays one of today's enabled scenes for a person and answers its key; null when none is enabled. */
    celebrate: (pid: string | null) => string | null;
    /** The scene played today on this device for the person (or for anyone), else null. */
    todaysCelebration: (pid: string | null) => string | null;
    /** Plays a scene; with a record it becomes this device's last celebration. Unknown keys do nothing. */
    playCelebration: (key: string, record?: boolean, pid?: string | null) => void;
  }
}

export {};
