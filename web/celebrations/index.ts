// What other subsystems may use of the celebrations: the kit, the catalogue and scheduler, and playing.
export { celebKit, type SceneFn } from './kit/celeb-kit';
export { CELEBRATIONS, type CelebrationRow } from './catalogue/celebrations';
export { CELEB_SEASONS, SCENE_SEASON, ROTATION } from './catalogue/seasons';
export { celebDay, celebDayNumber, inWindow, rotationStep, currentFive, sceneSeason, seasonEnds, isAvailable, isNewScene, nextRotation } from './catalogue/schedule';
export { celebCard as celebrationsSection, wireCelebCard as wireCelebrationsSection } from './settings/celeb-card';
export { celebList, enabledCelebs, celebrate, playCelebration, todaysCelebration } from './catalogue/celebrate';
