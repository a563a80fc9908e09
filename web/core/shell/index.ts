// The page shell's public face: what pages and the registration modules of the subsystems use.
export { registerPage, pageDrawer, type PageShell, type PageDrawers, type PageName, type UnitFormCallback } from './page-registry';
export { registerService, service, type ShellServices, type SyncStatus, type CameraDraft } from './service-registry';
export { registerCard, cardsAt, drawCard, type CardPlace, type ShellCard } from './card-registry';
export { NAV_ITEMS, WIDE_PAGES, HELP_SECTIONS } from './nav-items';
export { currentRoute, navigate, routeHref } from './location';
export { appRoot, pageShell } from './page-shell';
export { render } from './render';
export { helpPage } from './extra-pages';
export { exportEverything } from './export-everything';
export { syncLine, kidsSyncCard } from './sync-line';
export { todayBadge } from './today-badge';
export { applyTheme, applySafeArea, isDarkTheme } from './theme';
export { checkDayRollover } from './day-rollover';
export { resumeCameraDraft } from './camera-resume';
export { agreedTermsVersion } from './terms-step';
export { servicesStarted } from './start-services';
export { startPages } from './startup';
export { APP_VERSION } from '../version';
