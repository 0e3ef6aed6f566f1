Scientists have long asked how migrating birds find their way.
Some species travel thousands of kilometres every autumn.
They seem to navigate by the sun, the stars and the landscape.
Experiments suggest that many can also sense magnetic fields.
Young birds often follow experienced adults on their journey.
Weather, hunger and predators make the trip extremely risky.
Researchers attach tiny transmitters to follow their routes.
The measurements reveal surprising detours and resting places.
Protecting those resting places matters as much as the nests.
Each discovery raises fresh questions for the next generation.
