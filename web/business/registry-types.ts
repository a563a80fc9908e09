// The business subsystem's pages and services as core's registries know them: declared here,
// registered in register.ts.
import type { PageShell, UnitFormCallback } from '../core/shell/page-registry';
import type { MoneyFormOptions } from './money/money-form';

declare module '../core/shell/service-registry' {
  interface ShellServices {
    batchProcessingForm: UnitFormCallback;
    processingForm: UnitFormCallback;
    moneyForm: (options: MoneyFormOptions) => unknown;
    makeSnapshot: () => unknown;
  }
}

declare module '../core/shell/page-registry' {
  interface PageDrawers {
    moneyPage: (shell: PageShell, arg?: string) => unknown;
    productionPage: (shell: PageShell, arg?: string) => unknown;
    processingDayPage: (shell: PageShell, uid: string, onStart: UnitFormCallback) => unknown;
    yearEndPage: (shell: PageShell, year?: string) => unknown;
  }
}
